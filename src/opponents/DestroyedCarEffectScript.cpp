// A car wreck.
#include "opponents/DestroyedCarEffectScript.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace opponents {

// Pushes the rigid bodies around the bomb outward with one impulse call for each collider found
// within the radius. Bodies that are not part of the wreck are pushed too, colliders without a
// body are passed over, and without a bomb only the log line remains.
void DestroyedCarEffectScript::Detonate() {
    world().log().info("Explode!");
    platform::GameObject* centre = bomb.get();
    if (!centre) return;
    const platform::Vec3 at = centre->transform().position();
    for (platform::Collider* c : world().service<platform::Physics>().overlapSphere(at, radius))
        if (platform::Rigidbody* body = c->attachedRigidbody())
            body->addExplosionForce(power, at, radius, upForce, platform::ForceMode::Impulse);
}

}  // namespace opponents
