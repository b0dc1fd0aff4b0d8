// The blaster: a pellet gun that pumps after every shot, the last one included, and reloads a whole
// magazine at once.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class blaster : public FirearmVariant {
public:
    Clip pumpSound;
    std::string pumpAnim;

    blaster() {
        grenadeOnHold = true;
        variant.emptyRearms = false;
    }

private:
    void Shoot(float kick) override { startRoutine(CycledShot(kick, pumpSound, pumpAnim, true)); }
};

}  // namespace player
