// Two pistols fired in turn, each with its own flash, sound, clip and case; the crosshair stays up
// while aiming.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class akimboShooter : public FirearmVariant {
public:
    platform::Ref<platform::AudioSource> fireAudioSource1, fireAudioSource2;
    std::string fireAnim1, fireAnim2;
    Object shellPos1, shellPos2;
    Object muzzle1;
    platform::Ref<platform::ParticleEmitter> muzzlesmoke1;
    Object muzzle2;
    platform::Ref<platform::ParticleEmitter> muzzlesmoke2;
    bool fireleft = false;  // the next shot is gun 2's

    akimboShooter() {
        variant.autoFire = true;
        crosshairAlways = true;
    }

private:
    void Shoot(float kick) override;
};

}  // namespace player
