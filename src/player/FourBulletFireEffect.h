// The muzzle effect of a multi-barrel weapon: one of its shot sounds and the sparks of two or three
// barrels, fired by the weapon's fire clip.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace player {

class FourBulletFireEffect : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    static platform::InstanceSlot<FourBulletFireEffect> Instance;

    platform::Ref<platform::AudioSource> source;  // its own
    std::vector<platform::AudioClip> fireSoundEffects;
    std::string bullet;               // kept, no use
    float bullet_forward_force = 0.0f;  // kept, no use
    Object bulletFour;                // kept, no use
    Object bulletOne, bulletTwo, bulletThree;  // barrels whose first child is a particle emitter
    bool isThreeShot = false;

    FourBulletFireEffect();
    void FireEffect();
    void EmitBullet(platform::GameObject* emitPoint);  // does nothing

private:
    void onAwake() override;
    static void PlayBarrel(const Object& barrel);
};

}  // namespace player
