// The explosive barrel: the player's shots wear it down, and the third hit (with the defaults) blows
// it up.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace opponents {

class BarrelExplotionHandlerScript : public platform::Behaviour {
public:
    float health = 50.0f;
    std::string explosion;      // template of the blast
    bool isExplodeable = true;  // shatter the barrel when it blows up

    // One hit of a player's shot: 20 off; at 0 or less the blast, the shatter and the barrel gone.
    void DoDamageExplodeBarrel();
};

}  // namespace opponents
