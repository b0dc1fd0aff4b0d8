// The wheeled droid: drives at the player it sees, stops and fires once near (2 to 3 m, with
// hysteresis), backs off ahead of a player charging at it, and tells its brain it lost the player
// after 3 s without sight, once until it sees the player again.
#pragma once

#include "opponents/AIBehaviour.h"

namespace opponents {

class WheelerAttackMoveController : public AIBehaviour {
public:
    float targetDistanceFront = 2.5f;
    float targetDistanceBack = 1.0f;
    float targetDistanceMin = 2.0f;
    float targetDistanceMax = 3.0f;

    bool isInRange() const { return inRange; }

private:
    void onUpdate() override;

    bool inRange = false;
    float noticeTime = -0.7f;
    float lostTime = -1.0f;
    bool lostReported = false;  // the loss was told; no new window until the player is seen
};

}  // namespace opponents
