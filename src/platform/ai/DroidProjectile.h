// The droid AI's projectile: flies from where it is enabled (Move, every frame: straight along its
// forward at `speed` by default), passes through its shooter, and explodes at the first thing its
// way meets, after `dist` metres or after maxFlightSeconds. The explosion leaves a copy of
// `explosionTemplate`, pushes rigid bodies within `radius` away with `forceAmount`, and sends
// `hitMessage` up from the first object tagged `hitTag` within the radius. The spent projectile goes
// `lifeTime` seconds later (its trail fades).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace platform {

class DroidProjectile : public Component {
public:
    float speed = 20.0f;
    float lifeTime = 0.5f;
    float dist = 100.0f;
    float damageAmount = 10.0f;
    float forceAmount = 5.0f;
    float radius = 1.0f;
    float maxFlightSeconds = 8.0f;
    int hitMask = Physics::kDefaultRaycastLayers;
    std::string explosionTemplate;
    std::string hitTag;  // given by the game
    std::string hitMessage;
    Ref<GameObject> owner;

    float travelled() const { return travelled_; }
    bool hasExploded() const { return exploded_; }
    void explode(Vec3 at);

protected:
    void startFlight();
    // One frame of flight; adds the way flown to travelled.
    virtual void Move();
    void addTravelled(float metres) { travelled_ += metres; }

private:
    void onEnable() override { startFlight(); }
    void onUpdate() override;
    void onLateUpdate() override;

    Vec3 from_{0.0f};
    double started_ = 0.0;
    float travelled_ = 0.0f;
    bool exploded_ = false;
};

}  // namespace platform
