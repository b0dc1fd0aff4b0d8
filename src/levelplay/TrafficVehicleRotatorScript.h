// Decorative motion: a vehicle's parts (wheels, radar dishes) turned by a fixed amount every frame,
// and a lamp whose brightness wanders on smooth noise.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Light.h"

namespace levelplay {

class TrafficVehicleRotatorScript : public platform::Behaviour {
public:
    platform::Vec3 rotations{0.0f};  // degrees per frame
    float speed = 10.0f;             // not read: the turn is per frame
    bool isRotate = true;

private:
    void onUpdate() override;
};

class Lightflicker : public platform::Behaviour {
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;

private:
    platform::Ref<platform::Light> mylight;
    float randomintensity = 0.0f;

    void onStart() override;
    void onUpdate() override;
};

}  // namespace levelplay
