// Droid fire on the player.
#include "opponents/ScifiBulletDamageHanderScript.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "player/playercontroller.h"
#include "words/Tags.h"

namespace opponents {

using namespace platform;

namespace {
// Turns droid fire into damage on the player, whether it arrives as a message or as a bullet's
// collision. Only an instance with playercontroller set deals damage; a bullet's own instance just
// forwards the hit to the one found from the touched object upwards.
constexpr float kLaserDamage = 10.0f;
}

ScifiBulletDamageHanderScript::ScifiBulletDamageHanderScript() {
    answer(kGatlingHitMessage, &ScifiBulletDamageHanderScript::DoDamageOnPlayer);
    answer(kLaserHitMessage, &ScifiBulletDamageHanderScript::DoDamageOnPlayerOfLaser);
}

void ScifiBulletDamageHanderScript::DoDamageOnPlayer() {
    // The integer range leaves out its upper end, so about half of the hits deal 0 and the rest 1.
    if (auto* pc = playercontroller.get()) pc->Damage(static_cast<float>(world().random().range(0, 2)));
}

void ScifiBulletDamageHanderScript::DoDamageOnPlayerOfLaser() {
    if (auto* pc = playercontroller.get()) pc->Damage(kLaserDamage);
}

void ScifiBulletDamageHanderScript::onCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other || !other->compareTag(words::kDroidsPlayerTag)) return;
    // The hit goes to the instance on the player's side.
    if (auto* onPlayer = other->getComponentInParent<ScifiBulletDamageHanderScript>()) onPlayer->DoDamageOnPlayer();
}

}  // namespace opponents
