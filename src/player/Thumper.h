// The double-barrelled gun: the left barrel first, the right one with the last round, and a reload
// of one or two loads of half a magazine each.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class Thumper : public FirearmVariant {
public:
    Clip reload2Sound;
    std::string reload2Anim;  // one load, while a round is left
    Object muzzleLeft, muzzleRight;
    platform::Ref<platform::ParticleEmitter> muzzlesmokeleft, muzzlesmokeright;
    Object clipShellLeft, clipShellRight;  // not read

    Thumper() {
        currentammo = clipSize = 2;
        variant.autoFire = true;
    }

private:
    void Shoot(float kick) override;
    void StartReload() override;
    void Load();
    platform::Routine TwoLoads(float t);
    platform::Routine OneLoad(float t);
};

}  // namespace player
