// The pulse gun: each shot sends an energy projectile from the barrel; no cases, no magazine model,
// and its reserve is its own in a team match too.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class pulser : public FirearmVariant {
public:
    std::string projectile;  // template of the flying pulse
    Object projectilePos;

    pulser() {
        grenadeOnHold = true;
        variant.handsNumbers = false;
        variant.teamMatchRule = false;
    }

private:
    float RetractStep(float) override;
    void Shoot(float kick) override;
};

}  // namespace player
