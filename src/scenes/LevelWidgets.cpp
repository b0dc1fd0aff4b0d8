// The level template's pieces.
#include "scenes/LevelWidgets.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchInputButton.h"

namespace scenes::hud {

using namespace platform;

// Layers small helpers so that each widget is built the same way. child() creates the object under
// its parent, widget() and fullScreen() give it a rectangle, and the remaining builders add
// images, texts or buttons on top. Objects belong to the world, and callers get references for
// wiring into scripts.
GameObject& child(World& w, GameObject& parent, std::string name, bool active) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.setActive(active);
    return o;
}

GameObject& widget(World& w, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   bool active) {
    GameObject& o = child(w, parent, std::move(name), active);
    RectTransform::of(o).place(anchor, position, size);
    return o;
}

// A null parent gives null, so the result of one lookup can be passed straight into another.
GameObject* findIn(GameObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    Transform* t = parent->transform().find(path);
    return t ? &t->gameObject() : nullptr;
}

GameObject& fullScreen(World& w, GameObject& parent, std::string name, bool active) {
    GameObject& o = child(w, parent, std::move(name), active);
    RectTransform::of(o).stretch();
    return o;
}

// The body lives in this source file, so other files can link only against the kinds instantiated
// below. Another label type needs its own line there.
template <class Label>
Label& label(World& w, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, std::string text,
             int size, Vec2 box) {
    GameObject& o = widget(w, parent, std::move(name), anchor, position, box);
    auto& l = o.addComponent<Label>();
    l.text = std::move(text);
    l.fontSize = size;
    l.color = kWhite;
    l.alignment = TextAlignment::MiddleCenter;
    l.raycastTarget = false;
    return l;
}
template Text& label<Text>(World&, GameObject&, std::string, Vec2, Vec2, std::string, int, Vec2);
template RichText& label<RichText>(World&, GameObject&, std::string, Vec2, Vec2, std::string, int, Vec2);

Image& panel(GameObject& o, Vec4 color) {
    auto& image = o.addComponent<Image>();
    image.color = color;
    return image;
}

// The caption ignores raycasts, so a press on the words lands on the button's own panel.
Button& button(World& w, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, std::string caption,
               bool active) {
    GameObject& o = widget(w, parent, std::move(name), anchor, position, {180.0f, 56.0f}, active);
    panel(o, kButton);
    auto& b = o.addComponent<Button>();
    label(w, o, "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, std::move(caption), 22, {180.0f, 56.0f});
    return b;
}

// Anchored to the parent's bottom right corner, so a negative x moves the control inwards.
GameObject& inputButton(World& w, GameObject& parent, const char* name, const char* input, Vec2 position,
                        std::string caption) {
    GameObject& o = widget(w, parent, name, {1.0f, 0.0f}, position, {96.0f, 96.0f});
    panel(o, Vec4(1.0f, 1.0f, 1.0f, 0.32f));
    o.addComponent<TouchInputButton>().button = input;
    label(w, o, "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, std::move(caption), 18, {96.0f, 96.0f});
    return o;
}

// `position` lies between the two texts: for {0, 40} the caption goes to {-140, 40} and the value
// to {80, 40}. The caption must be made first, because the second call moves `name` away.
RichText& counter(World& w, GameObject& screen, std::string name, Vec2 position, const char* caption) {
    label(w, screen, name + "Caption", {0.5f, 0.5f}, position - Vec2(140.0f, 0.0f), caption, 26);
    return label<RichText>(w, screen, std::move(name), {0.5f, 0.5f}, position + Vec2(80.0f, 0.0f), "0", 30);
}

}  // namespace scenes::hud
