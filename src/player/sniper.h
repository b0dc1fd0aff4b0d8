// The bolt-action sniper rifle: the scope while aiming, a bolt worked after each shot but the last,
// and a reload that ends with the bolt.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class sniper : public FirearmVariant {
public:
    std::string ejectshellAnim;  // the bolt clip
    Object scope;                // overlay shown while aiming
    Object scopeCamera;          // shown while aiming; its presence enables the scope

    sniper() { variant.autoFire = true; }

private:
    void Shoot(float kick) override;
    void SightStep(bool aiming) override;
    void StartReload() override;
    platform::Routine BoltReload(float t);
};

}  // namespace player
