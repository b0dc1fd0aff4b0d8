// Droid fire on the player. The instance on the player's droid-side object (with `playercontroller`
// set) deals the damage; one on a bullet that touches the object tagged "DroidsPlayer" passes the hit
// to it. A gatling hit deals 0 or 1, a projectile's explosion 10.
#pragma once

#include "platform/core/Component.h"

namespace player {
class playercontroller;
}

namespace opponents {

// The messages the droids' gatling and projectiles send up from what they hit.
inline constexpr const char* kGatlingHitMessage = "DoDamageOnPlayer";
inline constexpr const char* kLaserHitMessage = "DoDamageOnPlayerOfLaser";

class ScifiBulletDamageHanderScript : public platform::Behaviour {
public:
    ScifiBulletDamageHanderScript();
    platform::Ref<player::playercontroller> playercontroller;

    void DoDamageOnPlayer();
    void DoDamageOnPlayerOfLaser();

private:
    void onCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace opponents
