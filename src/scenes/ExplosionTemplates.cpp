// The blasts of the levels.
#include "scenes/ExplosionTemplates.h"

#include <string>

#include "opponents/Explosion.h"
#include "opponents/explosionForce.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/effects/ParticleEmitter.h"
#include "platform/physics/Physics.h"
#include "words/Layers.h"

namespace scenes {

using namespace platform;

namespace {

// A flash and a puff of smoke that the front end shows for the blast's first moments.
void flash(GameObject& o, float size) {
    auto& glow = o.addComponent<ShapeRenderer>();
    glow.shape = Shape::Sphere;
    glow.size = Vec3(size);
    glow.color = Vec4(1.0f, 0.55f, 0.1f, 0.6f);
    auto& smoke = o.addComponent<ParticleEmitter>();
    smoke.duration = 1.5f;
    smoke.play();
}

// The power is a force over one physics step: strong enough to throw a fallen soldier's limbs.
GameObject& buildBlast(World& w, const char* name, float radius, float power, float damage) {
    GameObject& o = w.createObject(name);
    flash(o, radius * 0.4f);
    o.addComponent<AudioSource>();
    auto& blast = o.addComponent<opponents::explosionForce>();
    blast.radius = radius;
    blast.power = power;
    blast.damage = damage;
    AudioClips& clips = w.service<AudioClips>();
    // The first entry is never played: it stays a quiet one.
    for (int i = 0; i < 3; ++i) blast.explodeSounds.push_back(clips.add("explosion" + std::to_string(i), 2.0f));
    return o;
}

GameObject& buildGraded(World& w) {
    GameObject& o = w.createObject(kGradedExplosion);
    flash(o, 2.0f);
    auto& blast = o.addComponent<opponents::Explosion>();
    blast.effectRadius = 5.0f;
    blast.effectDamage = 60.0f;
    blast.effectForce = 5.0f;
    blast.effectLayers = Physics::layerBit(words::kEnemyLayer) | Physics::layerBit(words::kDefaultLayer);
    w.destroy(o, 3.0f);
    return o;
}

}  // namespace

void registerExplosionTemplates(World& world) {
    world.registerTemplate(kGrenadeExplosion,
                           [](World& w) -> GameObject& { return buildBlast(w, kGrenadeExplosion, 5.0f, 2500.0f, 150.0f); });
    world.registerTemplate(kBarrelExplosion,
                           [](World& w) -> GameObject& { return buildBlast(w, kBarrelExplosion, 6.0f, 3000.0f, 150.0f); });
    // A rocket's or a slug's burst: a tighter reach than a grenade's, as it goes off where it struck.
    world.registerTemplate(kProjectileExplosionTemplate, [](World& w) -> GameObject& {
        return buildBlast(w, kProjectileExplosionTemplate, 4.0f, 2500.0f, 150.0f);
    });
    world.registerTemplate(kGradedExplosion, buildGraded);
}

}  // namespace scenes
