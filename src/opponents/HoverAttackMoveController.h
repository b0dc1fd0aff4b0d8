// The hovering drone: flies at the player, brakes near it, fires when the player is in range.
#pragma once

#include "opponents/AIBehaviour.h"

namespace opponents {

class HoverAttackMoveController : public AIBehaviour {
public:
    float targetDistanceMin = 0.3f;

private:
    void onUpdate() override;
};

}  // namespace opponents
