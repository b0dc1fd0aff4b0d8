// Decorative motion.
#include "levelplay/TrafficVehicleRotatorScript.h"

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace levelplay {

// Turns a part by a fixed step per frame, and drives a lamp's brightness from time-based noise.
void TrafficVehicleRotatorScript::onUpdate() {
    if (isRotate) transform().rotate(rotations);
}

void Lightflicker::onStart() {
    mylight = getComponent<platform::Light>();
    // A random noise coordinate for each lamp keeps neighbouring lamps from flickering in step.
    randomintensity = world().random().range(0.0f, 6.0f);
}

void Lightflicker::onUpdate() {
    platform::Light* light = mylight.get();
    if (!light) return;
    const float noise = platform::math::perlinNoise(randomintensity, time().time());
    light->intensity = minFlickerIntensity + (maxFlickerIntensity - minFlickerIntensity) * noise;
}

}  // namespace levelplay
