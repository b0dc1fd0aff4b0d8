// The automatic firearm: the cycle of genericShooter with a cartridge belt that empties in view, a
// short and a full reload, its own auto-fire flag, and no pause check (it runs on while the game is
// paused).
#pragma once

#include <array>

#include "player/Firearm.h"

namespace player {

class machinegun : public Firearm {
public:
    Clip reload2Sound;
    std::string reload2Anim;  // the short reload: 1 to 6 rounds left, or fewer than 6 in the reserve
    Object bullet1, bullet2, bullet3, bullet4, bullet5, bullet6, bullet7, bullet8;  // the cartridges
    float smoothdamping = 2.0f;  // no use

    machinegun() {
        recoil = 5.0f;
        shotStyle = {.flashBeforeRecoil = true, .oneProjectileAtATime = true, .pitchRange = 0.2f};
    }
    bool takesAmmoRefill() const override { return true; }

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    void DrawStep() override;
    void StartReload() override;
    float DrawKick() override;
    void ShotRefusedByClip() override;
    void ShotAttempted() override;

    float RetractStep(float d) override;
    void Cartridges();
    std::array<Object*, 8> Belt();
    void ShowCartridge(int n, bool show);  // n from 1 to 8
    platform::Routine ReloadSequence(float t);

    int nextCartridge = 0;  // the cartridge the next shot takes (1 to 8), 0 for none
};

}  // namespace player
