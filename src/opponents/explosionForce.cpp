// The common blast.
#include "opponents/explosionForce.h"

#include "audio/SoundHandlerScript.h"
#include "opponents/DroidHealth.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "words/Layers.h"

namespace opponents {

void explosionForce::onStart() {
    // 1.
    transform().setRotation(platform::math::quatFromEuler(myrotation));
    world().destroy(gameObject(), waitTime);
    myaudio = getComponent<platform::AudioSource>();
    // 2.
    PlaySound();
    // 3.
    const platform::Vec3 centre = transform().position();
    for (platform::Collider* hit : world().service<platform::Physics>().overlapSphere(centre, radius)) {
        platform::Ref<platform::Collider> collider(hit);
        if (platform::Rigidbody* body = hit->attachedRigidbody())
            body->addExplosionForce(power, centre, radius, 3.0f);
        if (!collider) continue;
        platform::GameObject& object = collider->gameObject();
        if (object.layer() != words::kEnemyLayer) continue;
        targetHealth = object.getComponentInParent<DroidHealth>();  // a droid's hit volume sits under its health
        if (DroidHealth* droid = targetHealth.get()) {
            world().log().info("hit With Droids");
            droid->OnDamage(DamageInfo(DamageType::Explosion, kDroidBlow, -transform().forward()));
        } else {
            world().log().info("On Enemy");
            world().sendMessageUpwards(object, "Damage", damage);
        }
    }
    // 4.
    if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->TriggerSurpriseVO();
}

// One of the sounds after the first, at a slightly varied pitch. A list of one sound has nothing to
// choose from: the blast goes off silent.
void explosionForce::PlaySound() {
    platform::AudioSource* source = myaudio.get();
    if (!source || explodeSounds.size() < 2) return;
    const int pick = world().random().range(1, static_cast<int>(explodeSounds.size()));
    source->pitch = 0.9f + 0.1f * world().random().value();
    source->playOneShot(explodeSounds[static_cast<size_t>(pick)]);
}

}  // namespace opponents
