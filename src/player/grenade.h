// The thrown hand grenade: its fuse burns for a couple of seconds, then it leaves its blast where it
// lies and is gone.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace player {

class grenade : public platform::Behaviour {
public:
    std::string explosion;   // template of the blast
    float waitTime = 2.0f;   // fuse, seconds
    float hitpoints = 50.0f; // worn by "Damage", with no other effect

    grenade();
    void Damage(float amount) { hitpoints -= amount; }

private:
    void onStart() override;
    platform::Routine Fuse();
};

}  // namespace player
