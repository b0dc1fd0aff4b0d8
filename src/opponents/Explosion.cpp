// The graded blast.
#include "opponents/Explosion.h"

#include "opponents/DroidHealth.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace opponents {

// Hurts droids and pushes bodies around this object once per enabling. The colliders in reach are
// stored as references first, then handled one by one: a factor k from the distance scales both
// the damage and the push.
void Explosion::onEnable() {
    const platform::Vec3 centre = transform().position();
    hits.clear();
    for (platform::Collider* c :
         world().service<platform::Physics>().overlapSphere(centre, effectRadius, effectLayers,
                                                            platform::QueryTriggers::Ignore))
        hits.emplace_back(c);
    for (auto& hit : hits) {
        platform::Collider* c = hit.get();
        // Damage to one droid can remove colliders still waiting in the list.
        if (!c) continue;
        world().log().info(c->gameObject().name() + "  ---");
        const platform::Vec3 offset = c->transform().position() - centre;
        // 1 at the centre, 0 at the edge of the reach, by the squared distance.
        const float edge = effectRadius * effectRadius;
        // With radius 5, a collider 3 away gets 1 - 9/25 = 0.64. One that overlaps the sphere with
        // its origin outside is clamped to 0.
        const float k = edge > 0.0f ? glm::clamp(1.0f - glm::dot(offset, offset) / edge, 0.0f, 1.0f) : 0.0f;
        targetHealth = c->getComponentInParent<DroidHealth>();
        if (DroidHealth* droid = targetHealth.get())
            droid->OnDamage(DamageInfo(DamageType::Explosion, k * effectDamage, -transform().forward()));
        // Tested again, since OnDamage may just have removed the collider.
        targetRigidbody = hit ? c->attachedRigidbody() : nullptr;
        if (platform::Rigidbody* body = targetRigidbody.get()) {
            platform::Vec3 push = offset * k * effectForce;
            push.y = 0.0f;
            body->addForce(push, platform::ForceMode::Impulse);
        }
    }
}

}  // namespace opponents
