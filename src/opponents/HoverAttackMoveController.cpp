// The hovering drone.
#include "opponents/HoverAttackMoveController.h"

#include "platform/ai/DroidMotor.h"
#include "platform/ai/DroidSight.h"
#include "platform/ai/DroidWeapon.h"

namespace opponents {

using namespace platform;

void HoverAttackMoveController::onUpdate() {
    DroidBrain* brain = ai();
    if (!brain) return;
    if (!brain->isActive()) brain->activate(true);
    DroidSight* eyes = sight();
    DroidMotor* m = motor();
    if (!brain->isReady() || !eyes || !m) return;

    const Vec3 d = eyes->nearestDirectionToPlayer(0.5f);
    const float length = glm::length(d);
    if (length < targetDistanceMin)
        m->setMovementDirection(m->movementDirection() * 0.1f);
    else
        m->setMovementDirection(d / length);

    DroidWeapon* gun = weapon();
    GameObject* target = player();
    if (gun && target && gun->isInRange(target->transform().position())) gun->fire();
}

}  // namespace opponents
