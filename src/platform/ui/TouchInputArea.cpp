// The on-screen joystick and look area.
#include "platform/ui/TouchInputArea.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

TouchInputArea::TouchInputArea() {
    // cancelPress sends an up too, so a joystick disabled mid-press does not leave its axes held.
    onPointerUp.addListener([this] { letGo(); });
}

void TouchInputArea::setTilt(Vec2 at) {
    // Maps 0..1 to -1..1 with the centre at rest: 0.75 gives 0.5. A finger dragged past the edge,
    // say at 1.3, would give 1.6 and is held at 1.
    tilt_ = Vec2(std::clamp((at.x - 0.5f) * 2.0f, -1.0f, 1.0f), std::clamp((at.y - 0.5f) * 2.0f, -1.0f, 1.0f));
    world().input().setAxis(group, horizontalAxis, tilt_.x);
    world().input().setAxis(group, verticalAxis, tilt_.y);
}

void TouchInputArea::pressedAt(Vec2 at) {
    last_ = at;
    if (kind == Kind::Joystick) setTilt(at);
}

void TouchInputArea::draggedTo(Vec2 at) {
    if (kind == Kind::Joystick) {
        setTilt(at);
    } else {
        // Only the movement since the last call counts: a tenth of the width at a lookScale of 20
        // adds 2.
        const Vec2 d = (at - last_) * lookScale;
        world().input().addAxisDelta(group, horizontalAxis, d.x);
        world().input().addAxisDelta(group, verticalAxis, d.y);
    }
    last_ = at;
}

void TouchInputArea::letGo() {
    // A look area only adds deltas, so it holds no axis that needs zeroing.
    if (kind != Kind::Joystick) return;
    tilt_ = Vec2(0.0f);
    world().input().setAxis(group, horizontalAxis, 0.0f);
    world().input().setAxis(group, verticalAxis, 0.0f);
}

}  // namespace platform
