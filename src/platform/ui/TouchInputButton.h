// An on-screen button that holds a named input button while a finger (or the mouse) presses it:
// "Fire1", "Jump", "Crouch", ... in the touch group by default.
#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"

namespace platform {

class TouchInputButton : public Selectable {
public:
    TouchInputButton();

    std::string button;                 // the input button it holds
    InputGroup group = InputGroup::Touch;

private:
    void pressedAt(Vec2 at) override;
    void letGo();
};

}  // namespace platform
