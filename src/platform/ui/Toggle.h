// A toggle: an on/off switch that a click flips, with listeners for the new value. Its optional
// graphic (a check mark) is shown exactly while it is on.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Sets the value; the listeners run when it changed.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

private:
    void clicked() override { setIsOn(!isOn_); }
    void onEnable() override { showGraphic(); }
    void showGraphic();

    bool isOn_ = false;
};

}  // namespace platform
