// The wheeled droid's motor: the free motor on the navigation mesh, turning its two wheels with the
// way it drives and turns, and feeding its animation the turn ("horizontal") and speed ("vertical").
#pragma once

#include "platform/ai/DroidMotor.h"

namespace opponents {

class WheelerMovementMotor : public platform::DroidFreeMotor {
public:
    WheelerMovementMotor() {
        walkingSpeed = 5.0f;
        walkingSnappiness = 50.0f;
        turningSmoothing = 0.3f;
    }
    float horizontalAxisScale = 0.15f;
    float verticalAxisScale = 0.33f;
    platform::Ref<platform::GameObject> rightWheel;
    platform::Ref<platform::GameObject> leftWheel;
    float wheelMoveSpeed = 1.0f;
    float wheelTurnSpeed = 1.0f;
    platform::Vec3 oldPosition{0.0f};
    float oldAngle = 0.0f;

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace opponents
