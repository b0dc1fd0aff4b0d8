// The pump shotgun: a spread of pellets, a pump after each shot but the last, and a reload shell by
// shell that the trigger cannot interrupt.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class shotgun : public FirearmVariant {
public:
    Object handshell;  // the shell model in the hand while loading
    Clip pumpSound, reloadonceSound, reloadlastSound;
    std::string toreloadAnim, reloadonceAnim, reloadlastAnim, pumpAnim;

    shotgun() { grenadeOnHold = true; }

private:
    void DrawModels() override;
    void Shoot(float kick) override;
    void StartReload() override;
    platform::Routine ShellByShell();
};

}  // namespace player
