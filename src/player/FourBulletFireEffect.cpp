// The muzzle effect of a multi-barrel weapon.
#include "player/FourBulletFireEffect.h"

#include "platform/effects/ParticleEmitter.h"
#include "platform/core/World.h"

namespace player {

// A FireEffect message, bound to the method of that name in the constructor, plays one random shot
// sound and then sets off the barrels' sparks one by one through PlayBarrel. Barrels two and three
// fire on each call, barrel one only with isThreeShot. A missing sound list, source or barrel
// drops just its own part.
platform::InstanceSlot<FourBulletFireEffect> FourBulletFireEffect::Instance;

FourBulletFireEffect::FourBulletFireEffect() { answer("FireEffect", &FourBulletFireEffect::FireEffect); }

void FourBulletFireEffect::onAwake() {
    Instance.set(this);
    if (!source) source = getComponent<platform::AudioSource>();
}

void FourBulletFireEffect::FireEffect() {
    if (!fireSoundEffects.empty()) {
        const platform::AudioClip& clip = world().random().pick(fireSoundEffects);
        const float volume = world().random().range(0.6f, 0.9f);
        if (auto* s = source.get()) s->playOneShot(clip, volume);
    }
    PlayBarrel(bulletTwo);
    PlayBarrel(bulletThree);
    if (isThreeShot) PlayBarrel(bulletOne);
}

void FourBulletFireEffect::EmitBullet(platform::GameObject* emitPoint) { (void)emitPoint; }

void FourBulletFireEffect::PlayBarrel(const Object& barrel) {
    platform::GameObject* b = barrel.get();
    // The child count is tested before child(0) is read, so a barrel without children is passed
    // over like an unset one.
    if (!b || b->transform().childCount() == 0) return;
    if (auto* sparks = b->transform().child(0)->gameObject().getComponent<platform::ParticleEmitter>()) sparks->play();
}

}  // namespace player
