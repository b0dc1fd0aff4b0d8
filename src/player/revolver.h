// The six-shot revolver: bullets fired one by one, no case on firing, and a reload that throws out
// the spent cases and fills the chambers one by one, the cartridge models appearing as they load.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class revolver : public FirearmVariant {
public:
    Clip toreloadSound, reloadonceSound, reloadlastSound;
    std::string toreloadAnim, reloadonceAnim /* not read */, reloadlastAnim;
    std::string reloadB1Anim, reloadB2Anim, reloadB3Anim, reloadB4Anim, reloadB5Anim, reloadB6Anim;
    Object bullet1, bullet2, bullet3, bullet4, bullet5, bullet6;  // the cartridge models
    int bulletactivator = 6;  // chambers shown as loaded

    revolver() {
        recoil = 10.0f;
        variant.teamMatchRule = false;
        variant.emptyBash = false;
        grenadeOnHold = true;
        shotStyle.oneProjectileAtATime = true;
        shotStyle.ejectsCase = false;
    }

private:
    void MovingParts() override;
    void StartReload() override;
    platform::Routine ChamberByChamber();
    const std::string& ChamberClip(int loaded) const;
};

}  // namespace player
