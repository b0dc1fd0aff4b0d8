// The firearm cycle told in full: trigger, aim and run poses, fields of view, magazine and reserve,
// reload, the empty-weapon bash, the grenade and melee moves, the muzzle flash and the cases. Most
// of the player's rifles and pistols carry it; it stands still while the game is paused.
#pragma once

#include "player/Firearm.h"

namespace player {

class genericShooter : public Firearm {
public:
    Object scope;        // overlay shown while aiming (optional)
    Object scopeCamera;  // shown while aiming; its presence enables the scope
    Object clipShell;    // the magazine model, hidden during the first half of a reload
    int currentClipSize = 0;  // the clip size the scene set, kept on creation
    platform::Ref<raycastfire> rFire;  // the first shot resolution of the scene: its auto-fire flag
    float startingVol = 1.0f;          // volume of myAudioSource on creation

    bool takesAmmoRefill() const override { return true; }
    void ResetClipSize() { clipSize = currentClipSize; }

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    void DrawStep() override;
    void StartReload() override;

    void SightStep(bool aiming) override;
    void SetScope(bool show);
    platform::Routine ReloadSequence(float t);
    platform::Routine MagazineSequence(float s);
};

}  // namespace player
