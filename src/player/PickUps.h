// A touch-to-collect item lying in a level: a grenade or a medical kit, taken when the player walks
// into it.
#pragma once

#include "platform/core/Component.h"

namespace player {

class PickUps : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> particle;  // the pick-up's glow
    bool isMedKit = false;
    bool isGrenades = false;
    bool isMP5 = false, isAKM = false, isHMG = false;  // kept by the scenes, they give nothing

private:
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace player
