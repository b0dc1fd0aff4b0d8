// An on-screen area turned into named input axes: a joystick (the offset of the finger from the
// area's centre, held as "Horizontal"/"Vertical" until let go) or a look area (the finger's drag,
// added as "Mouse X"/"Mouse Y" for the next frame).
#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"

namespace platform {

class TouchInputArea : public Selectable {
public:
    enum class Kind { Joystick, Look };

    TouchInputArea();

    Kind kind = Kind::Joystick;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    InputGroup group = InputGroup::Touch;
    // Look areas: axis units per whole width (or height) of the area dragged.
    float lookScale = 20.0f;

    // The joystick's current tilt, -1..1 on each axis.
    Vec2 tilt() const { return tilt_; }

private:
    void pressedAt(Vec2 at) override;
    void draggedTo(Vec2 at) override;
    void letGo();
    void setTilt(Vec2 at);

    Vec2 last_{0.0f};
    Vec2 tilt_{0.0f};
};

}  // namespace platform
