// The hovering drone.
#include "opponents/HoverAttackMoveController.h"

#include "platform/ai/DroidMotor.h"
#include "platform/ai/DroidSight.h"
#include "platform/ai/DroidWeapon.h"

namespace opponents {

using namespace platform;

// Steers the drone from its sight and fires its weapon, each frame that wokenAndReady() holds.
// Moving and firing are decided separately, so it also shoots while braking.
void HoverAttackMoveController::onUpdate() {
    if (!wokenAndReady()) return;
    DroidSight* eyes = sight();
    DroidMotor* m = motor();

    const Vec3 d = eyes->nearestDirectionToPlayer(0.5f);
    const float length = glm::length(d);
    // Braking keeps a tenth of the direction per frame: 1, 0.1, 0.01. With a positive minimum it
    // also keeps a zero length out of the division.
    if (length < targetDistanceMin)
        m->setMovementDirection(m->movementDirection() * 0.1f);
    else
        m->setMovementDirection(d / length);

    DroidWeapon* gun = weapon();
    GameObject* target = player();
    if (gun && target && gun->isInRange(target->transform().position())) gun->fire();
}

}  // namespace opponents
