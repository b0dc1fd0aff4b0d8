// The bullet-camera kill of the last enemy: play slows to 0.15, a bullet flies to the enemy's head and
// speeds up on its way, the enemy falls when it arrives, and normal play and sound come back.
// It runs when it is enabled (the soldier's death hands the enemy over).
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace levelplay {

class SlowmoController : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    Object Enemy;         // the target, set by the soldier's death
    Object Bullet;        // the flying bullet
    Object Player;        // hidden during the effect
    Object PlayerCanvas;  // the HUD, hidden during the effect
    platform::Ref<platform::AudioSource> Aud;
    platform::AudioClip Hitiing;  // the impact sound
    Object Fps;           // the first-person player whose place the camera character takes
    Object Character;     // shown during the effect

    static constexpr float kSlowScale = 0.15f;

private:
    float i = 1.0f;  // the bullet's acceleration factor

    void onEnable() override;
    void onUpdate() override;
    void Finish(bool hit);
    void Mute(platform::AudioSource* source);
    void HideWeaponMuzzle();

    std::vector<platform::Ref<platform::AudioSource>> muted;  // muted by this effect, unmuted at its end
};

}  // namespace levelplay
