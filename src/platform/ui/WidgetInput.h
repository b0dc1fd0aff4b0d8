// The pointer router of the widgets: it finds the top-most visible widget under a pointer and sends
// it pointer down, drags, up and the click, for the mouse and every finger at once.
//
// Pointers are read from Input each frame (the primary pointer and the raw touches), or given by
// direct calls. Positions are screen pixels from the bottom-left corner, y up.
//
// What a pointer reaches: canvases in sort order (equal orders in hierarchy order), then widgets in
// hierarchy order, the later one on top. The top-most object that catches pointers there (an enabled
// image or label with raycastTarget, or an enabled pressable widget) takes the pointer; the first
// pressable widget at or above it gets the press, if it is interactable. So a picture lying over a
// button blocks it, and a label on a button passes its press to the button.
//
// A press clicks when the pointer is released over the same widget while it is still visible and
// interactable. A pressed widget that is deactivated, disabled, destroyed or hidden with its canvas
// gets its pointer up and no click.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Service.h"

namespace platform {

class WidgetInput : public Service {
public:
    // The primary pointer (mouse) has this id; fingers use their finger ids.
    static constexpr int kMousePointer = -1;

    explicit WidgetInput(World& world) : Service(world) {}

    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 pixels) { screen_ = pixels; }
    // A screen with buttons open asks for a free pointer: the window lets a captured mouse go while
    // it is asked, and takes it back once the screen closes.
    bool pointerWanted() const { return pointerWanted_; }
    void setPointerWanted(bool wanted) { pointerWanted_ = wanted; }
    // Reads Input's pointer and touches each frame (on by default).
    bool followsInput() const { return follow_; }
    void setFollowInput(bool on) { follow_ = on; }

    // Direct pointer calls (the front end, tests).
    void pointerDown(int pointer, Vec2 position);
    void pointerMove(int pointer, Vec2 position);
    void pointerUp(int pointer, Vec2 position);
    // Ends the pointer's press with an up and no click (a touch the system took away).
    void pointerCancel(int pointer);

    // The top-most object that catches pointers at `position`, or null.
    GameObject* objectAt(Vec2 position) const;
    // The pressable widget a press at `position` reaches, or null (nothing there, a picture that
    // blocks, or a widget that is not interactable).
    Selectable* widgetAt(Vec2 position) const;
    Selectable* pressedBy(int pointer) const;
    InputField* focusedField() const { return focused_.get(); }
    // The on-screen rectangle of a widget (of its nearest rectangle, itself or above).
    Rect screenRectOf(const GameObject& widget) const;

    // Clicks a widget the way a finger would, at its centre, only if it is visible and interactable;
    // returns whether it clicked. Used by tests and the automation driver.
    bool tap(GameObject& widget);

    // Every visible widget object in draw order (bottom first) with its screen rectangle; what the
    // front end draws and what pointers hit.
    void visitInDrawOrder(const std::function<void(GameObject&, const Rect&)>& visit) const;

    void onFrame(float dt) override;

private:
    struct Press {
        int pointer;
        Ref<Selectable> widget;
    };
    void endFocusUnless(const Selectable* keep);
    void followInput();

    std::vector<Press> presses_;
    Ref<InputField> focused_;
    Vec2 screen_{1280.0f, 720.0f};
    bool follow_ = true;
    Vec2 lastMouse_{0.0f};
    bool pointerWanted_ = false;
};

// tap() on the widget's world.
bool tap(GameObject& widget);

}  // namespace platform
