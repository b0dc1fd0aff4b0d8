// What every pressable widget shares (buttons, toggles, sliders, input fields): the interactable
// switch, pointer down and up events, and the press state that the pointer router and tap() drive.
//
// A press ends with the pointer's up; it ends early, with an up and no click, when the widget is
// deactivated, disabled or destroyed while pressed.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {

class Selectable : public Component {
public:
    bool interactable = true;

    Event<> onPointerDown;
    Event<> onPointerUp;

    // Takes pointers and clicks: interactable, enabled and active in the hierarchy.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return presses_ > 0; }

    // ---- Driven by the pointer router and tap(); `at` is where the pointer is in the widget's
    // rectangle, (0,0) bottom-left to (1,1) top-right.
    // Starts a press (false, and nothing happens, when the widget takes no pointers).
    bool beginPress(Vec2 at);
    void dragPress(Vec2 at);
    // Ends a press with its up; true when the widget was pressed. The caller decides on the click.
    bool endPress();
    // Ends every press with an up and no click.
    void cancelPress();
    // The click that ends a press over the widget (ignored when it takes no pointers).
    void clickPress();

protected:
    // Subclasses override these; they run only while the widget takes pointers.
    virtual void pressedAt(Vec2 /*at*/) {}
    virtual void draggedTo(Vec2 /*at*/) {}
    virtual void clicked() {}

    // A subclass that overrides onDisable calls this one.
    void onDisable() override { cancelPress(); }

private:
    int presses_ = 0;
};

}  // namespace platform
