// The weapon model lags behind the view's turning: after each frame it leans toward the turn of
// its root, a little, and settles back when the turning stops. Small turns leave it still.
#pragma once

#include "platform/core/Component.h"

namespace player {

class gunsway : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> root;  // the object whose turning is followed
    platform::Vec3 rotationLast{0.0f};         // Euler angles of root last frame
    platform::Vec3 rotationDelta{0.0f};
    float rotationAmount = 4.0f;               // degrees of sway per degree of turn

private:
    void onLateUpdate() override;
};

}  // namespace player
