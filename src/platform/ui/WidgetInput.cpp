// The pointer router of the widgets.
#include "platform/ui/WidgetInput.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/core/World.h"

namespace platform {

namespace {

bool catchesPointers(const GameObject& o) {
    for (auto& c : o.components()) {
        // A disabled component does not count, so an object whose only image is disabled lets the
        // pointer through to what lies below.
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
        // An enabled widget catches the pointer even when it is not interactable; widgetAt then
        // decides that it blocks.
        if (dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

// Visits an object before its children, and siblings in order, so a later visit is drawn on top.
// Returning early for an inactive object or a disabled canvas leaves out everything beneath it as
// well.
void visitWidget(GameObject& o, const RectFrame& parent, bool isRoot, float scale,
                 const std::function<void(GameObject&, const Rect&)>& visit) {
    if (!o.activeInHierarchy() || o.isDestroyPending()) return;
    for (Canvas* c : o.getComponents<Canvas>())
        if (!c->enabled()) return;
    RectFrame frame = parent;
    // The root's frame comes ready from Canvas::rootFrame, so its own RectTransform is not applied
    // again. An object without a RectTransform hands its parent's frame on unchanged.
    if (!isRoot)
        if (const RectTransform* r = o.getComponent<RectTransform>()) frame = r->frameIn(parent);
    Rect onCanvas = frame.onCanvas();
    // Canvas units become pixels here: at a scale of 1.5, a corner at (100, 40) lands on (150,
    // 60).
    visit(o, Rect{onCanvas.min * scale, onCanvas.size * scale});
    // Held in a local list, so a visitor that adds a child does not upset the loop.
    std::vector<Transform*> children = o.transform().children();
    for (Transform* c : children) visitWidget(c->gameObject(), frame, false, scale, visit);
}

}  // namespace

void WidgetInput::visitInDrawOrder(const std::function<void(GameObject&, const Rect&)>& visit) const {
    std::vector<Canvas*> roots;
    for (Canvas* c : world().findObjectsOfType<Canvas>())
        if (c->enabled() && Canvas::rootOf(c->gameObject()) == c) roots.push_back(c);
    // The sort must be stable, so that canvases of equal order keep the order in which they were
    // found.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : roots) visitWidget(c->gameObject(), c->rootFrame(screen_), true, c->scaleFactor(screen_), visit);
}

GameObject* WidgetInput::objectAt(Vec2 position) const {
    GameObject* top = nullptr;
    visitInDrawOrder([&](GameObject& o, const Rect& r) {
        // Each later hit replaces the earlier one, which leaves the top-most.
        if (r.contains(position) && catchesPointers(o)) top = &o;
    });
    return top;
}

Selectable* WidgetInput::widgetAt(Vec2 position) const {
    GameObject* hit = objectAt(position);
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (Selectable* s : t->gameObject().getComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s->interactable ? s : nullptr;
    return nullptr;
}

Selectable* WidgetInput::pressedBy(int pointer) const {
    for (auto& p : presses_)
        if (p.pointer == pointer) return p.widget.get();
    return nullptr;
}

Rect WidgetInput::screenRectOf(const GameObject& widget) const {
    for (const Transform* t = &widget.transform(); t; t = t->parent())
        if (const RectTransform* r = t->gameObject().getComponent<RectTransform>()) return r->screenRect(screen_);
    // With no rectangle up to the root, the whole screen stands in, so normalized() still has a
    // size to divide by.
    return Rect{Vec2(0.0f), screen_};
}

void WidgetInput::endFocusUnless(const Selectable* keep) {
    InputField* f = focused_.get();
    if (!f || f == keep) return;
    // Focus is dropped before submit, so listeners that call back into the router find no focused
    // field and cannot submit it a second time from here.
    focused_.reset();
    f->submit();
}

void WidgetInput::pointerDown(int pointer, Vec2 position) {
    // A pointer that goes down again without an up first has its old press ended, with no click.
    if (pressedBy(pointer)) pointerCancel(pointer);
    // A press anywhere but on the focused field ends its edit first; its listeners may change what
    // lies under the pointer.
    endFocusUnless(widgetAt(position));
    Selectable* s = widgetAt(position);
    if (!s) return;
    Ref<Selectable> widget(s);
    Vec2 at = screenRectOf(s->gameObject()).normalized(position);
    // Listeners of the down may destroy the widget or end the press at once, so only a press that
    // is still held is recorded.
    if (s->beginPress(at) && widget && widget->isPressed()) presses_.push_back({pointer, widget});
}

void WidgetInput::pointerMove(int pointer, Vec2 position) {
    Selectable* s = pressedBy(pointer);
    // The drag goes to the pressed widget wherever the pointer is. The position is not clamped, so
    // beyond the right edge x exceeds 1 and the widget must cope.
    if (s) s->dragPress(screenRectOf(s->gameObject()).normalized(position));
}

void WidgetInput::pointerUp(int pointer, Vec2 position) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == pointer; });
    if (it == presses_.end()) return;
    Ref<Selectable> widget = it->widget;
    // The entry goes before any listener runs: a listener may call the router and change presses_,
    // which would leave the iterator invalid.
    presses_.erase(it);
    if (!widget || !widget->endPress()) return;
    // The up's listeners may have hidden or destroyed the widget.
    if (!widget || !Canvas::isVisible(widget->gameObject()) || !widget->isInteractable()) return;
    // Released over another widget, or under a picture that now covers this one, the press ends
    // with its up alone.
    if (widgetAt(position) != widget.get()) return;
    widget->clickPress();
    // A click that focused a field is noted here, so that a later press elsewhere submits it.
    if (auto* field = dynamic_cast<InputField*>(widget.get()); field && field->isFocused()) focused_.reset(field);
}

void WidgetInput::pointerCancel(int pointer) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == pointer; });
    if (it == presses_.end()) return;
    Ref<Selectable> widget = it->widget;
    presses_.erase(it);
    // endPress takes away this pointer's press alone; cancelPress would also end that of a second
    // finger on the same widget.
    if (widget) widget->endPress();
}

bool WidgetInput::tap(GameObject& widget) {
    Selectable* s = widget.getComponent<Selectable>();
    if (!s) {
        world().log().error("tap: '" + widget.path() +
                            "' has no button, toggle, slider or input field; tap the object that holds one");
        return false;
    }
    if (!Canvas::rootOf(widget)) {
        world().log().error("tap: '" + widget.path() + "' is under no canvas; give its root object a Canvas");
        return false;
    }
    // The tap goes straight to the widget without asking objectAt, so a picture lying over it does
    // not stop the tap.
    if (!Canvas::isVisible(widget) || !s->isInteractable()) return false;
    endFocusUnless(s);
    Ref<Selectable> ref(s);
    // The centre matters to widgets that read the position: a slider from 0 to 10 moves to 5.
    if (!s->beginPress(Vec2(0.5f))) return false;
    // Listeners of the down may have switched the widget off; then its up has run and no click follows.
    if (!ref || !ref->isPressed()) return false;
    ref->endPress();
    if (!ref || !Canvas::isVisible(ref->gameObject()) || !ref->isInteractable()) return false;
    ref->clickPress();
    if (auto* field = dynamic_cast<InputField*>(ref.get()); field && field->isFocused()) focused_.reset(field);
    return true;
}

void WidgetInput::onFrame(float) {
    // Presses whose widget went away or was hidden end without a click.
    std::vector<Press> ended;
    // Ups are sent only after the erase is done, because their listeners may change presses_ while
    // it is being walked.
    std::erase_if(presses_, [&](const Press& p) {
        Selectable* s = p.widget.get();
        // The widget is gone or has ended its press itself, as onDisable does, so no up is owed
        // and the entry is just forgotten.
        if (!s || !s->isPressed()) return true;
        if (Canvas::isVisible(s->gameObject()) && s->isInteractable()) return false;
        ended.push_back(p);
        return true;
    });
    for (auto& p : ended)
        if (Selectable* s = p.widget.get()) s->endPress();
    // A field that lost its focus on its own, or was hidden, still submits its edit.
    if (InputField* f = focused_.get(); f && (!f->isFocused() || !Canvas::isVisible(f->gameObject()))) {
        focused_.reset();
        f->submit();
    }
    if (follow_) followInput();
}

void WidgetInput::followInput() {
    const Input& in = world().input();
    Vec2 mouse = in.pointerPosition();
    if (in.pointerDown()) {
        pointerDown(kMousePointer, mouse);
    } else if (in.pointerHeld() && mouse != lastMouse_) {
        pointerMove(kMousePointer, mouse);
    }
    // Tested apart from the down, so a press and release within one frame both arrive, in that
    // order.
    if (in.pointerUp()) pointerUp(kMousePointer, mouse);
    lastMouse_ = mouse;

    std::vector<int> present;
    for (const Touch& t : in.touches()) {
        present.push_back(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began: pointerDown(t.fingerId, t.position); break;
            case TouchPhase::Moved: pointerMove(t.fingerId, t.position); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: pointerUp(t.fingerId, t.position); break;
            case TouchPhase::Canceled: pointerCancel(t.fingerId); break;
        }
    }
    // A finger that vanished without ending lets go without a click.
    std::vector<int> gone;
    // Ids are gathered first because pointerCancel erases from presses_. While Input is followed,
    // a press made by a direct pointerDown with a finger id that is not among the touches ends
    // here too.
    for (auto& p : presses_)
        if (p.pointer != kMousePointer && std::find(present.begin(), present.end(), p.pointer) == present.end())
            gone.push_back(p.pointer);
    for (int id : gone) pointerCancel(id);
}

bool tap(GameObject& widget) { return widget.world().service<WidgetInput>().tap(widget); }

}  // namespace platform
