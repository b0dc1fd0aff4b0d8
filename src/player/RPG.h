// The rocket launcher: the loaded rocket shows on the tube until it is fired, the shot sends a
// flying rocket, and a reload puts the next one on; there is no reload button and no spread.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class RPG : public FirearmVariant {
public:
    Object rocket;           // the loaded rocket model
    std::string projectile;  // template of the flying rocket
    Object projectilePos;

    RPG() {
        variant.autoFire = true;
        variant.handsNumbers = false;
        readsReloadButton = false;
    }

private:
    void onUpdate() override;
    void DrawModels() override;
    void Shoot(float kick) override;
    void StartReload() override;
    platform::Routine Reloading(float t);
};

}  // namespace player
