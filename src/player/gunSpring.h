// A spring on the weapon model: the view's yaw and pitch push it, it swings back with damping, and
// it comes to rest once both its swing and its lean are tiny.
#pragma once

#include "platform/core/Component.h"

namespace player {

class gunSpring : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> yrotator, xrotator;  // whose yaw and pitch are followed
    float rotateamount = 10.0f;   // degrees of lean per unit of spring position
    platform::Vec3 wantedRotation{0.0f}, startRotation{0.0f};
    float speed = 1.0f;
    float curY = 0.0f, curX = 0.0f, yposition = 0.0f, xposition = 0.0f, oldY = 0.0f, oldX = 0.0f;
    float VelocityThreshold = 0.01f;
    float PositionThreshold = 0.01f;
    float y = 0.0f, x = 0.0f, velocityY = 0.0f, velocityX = 0.0f;

private:
    void onStart() override;
    void onUpdate() override;
    // One axis of the spring: `swing` and `position` move on by the turn from `old` to `cur`.
    void Spring(float cur, float old, float& velocity, float& swing, float& position) const;
};

}  // namespace player
