// The slug launcher: each shot sends a projectile object from the barrel and throws out a case.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class slugger : public FirearmVariant {
public:
    std::string projectile;  // template of the flying slug
    Object projectilePos;

    slugger() {
        grenadeOnHold = true;
        variant.handsNumbers = false;
    }

private:
    float RetractStep(float) override;
    void Shoot(float kick) override;
};

}  // namespace player
