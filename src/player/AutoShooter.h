// The self-contained automatic: its own grenade throw and rifle-butt melee instead of the thrower and
// the melee weapon, an idle clip now and then, and a partial or a full reload.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class AutoShooter : public FirearmVariant {
public:
    std::string reloadClipAnim;  // the partial reload, with rounds left
    Clip reloadClipSound;
    std::string meleeAnim;
    Clip meleeSound;
    std::string throwAnim;
    Clip throwSound;
    std::string ambientAnim;  // the idle clip
    float nextambient = 2.0f;
    bool isaiming = false;
    std::string grenade;      // template of the thrown grenade
    float throwforce = 0.0f;
    float throwdelay = 0.0f;

    AutoShooter() {
        grenadeOnHold = true;
        variant.emptyBash = false;
        variant.emptyRearms = false;
        shotStyle.reloadWhenEmpty = false;
    }

    void ThrowGrenade();

private:
    void onUpdate() override;
    bool ReloadAllowed() const override { return canreload && !isreloading; }
    void StartReload() override;
    void SightStep(bool aiming) override;
    void InputStep();
    void Melee(float delay);

    platform::Routine Throw();
    platform::Routine Strike(float delay);
};

}  // namespace player
