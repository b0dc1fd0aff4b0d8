// The ladder volume.
#include "player/Ladder.h"

#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/core/MathUtil.h"
#include "player/playercontroller.h"
#include "words/Tags.h"

namespace player {

using platform::Vec3;

namespace {
// While the player stays in the trigger, the ladder's direction, line point and facing are written
// into the playercontroller again and again; leaving clears only the climbladder flag. Both
// handlers find the climber here: the collider itself needs the player's tag, while the controller
// may sit on a parent.
playercontroller* climberOf(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag)) return nullptr;
    return other.getComponentInParent<playercontroller>();
}
}  // namespace

void Ladder::onAwake() {
    if (ladderTop && ladderBottom)
        direction = platform::math::normalized(ladderTop->transform().position() - ladderBottom->transform().position());
}

Vec3 Ladder::PointAtHeight(float y) const {
    if (!ladderBottom) return transform().position();
    const Vec3 bottom = ladderBottom->transform().position();
    const Vec3 line = ladderTop ? ladderTop->transform().position() - bottom : Vec3(0.0f);
    // The height is not held between the ends: from bottom (0,0,0) to top (1,4,0), y = 2 gives
    // (0.5,2,0) and y = 6 gives (1.5,6,0), past the top.
    if (std::fabs(line.y) > 1e-4f) return bottom + line * ((y - bottom.y) / line.y);
    // A ladder with no height has no point at a height: its bottom stands for it.
    return bottom;
}

void Ladder::onTriggerStay(platform::Collider& other) {
    playercontroller* climber = climberOf(other);
    if (!climber) return;
    climber->climbdirection = direction;
    climber->climbladder = true;
    climber->ladderposition = PointAtHeight(climber->transform().position().y);
    climber->ladderforward = -transform().forward();
}

void Ladder::onTriggerExit(platform::Collider& other) {
    if (playercontroller* climber = climberOf(other)) climber->climbladder = false;
}

}  // namespace player
