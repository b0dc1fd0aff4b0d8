// The sounds and muzzle flash of one of the walker's weapon models, called by its clips, and the
// hand-over to the weapon that follows it when it is put away.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace menuscene {

class MMWeaponsSoundHandler : public platform::Behaviour {
public:
    MMWeaponsSoundHandler();

    platform::AudioClip fireSfx;
    platform::AudioClip readySFX;
    platform::AudioClip reloadSFX;
    platform::Ref<platform::GameObject> muzzle;
    platform::Ref<platform::GameObject> nextWeaponModel;

    void TriggerFireSFX();
    void TriggerReloadSFX();
    void TriggerReadySFX();
    void SetNextWeapon();

private:
    platform::Ref<platform::AudioSource> source;

    void onAwake() override;
    void playOnce(const platform::AudioClip& clip);
    void showMuzzle(bool on);
};

}  // namespace menuscene
