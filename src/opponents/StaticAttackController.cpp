// The turret.
#include "opponents/StaticAttackController.h"

#include "platform/ai/DroidSight.h"
#include "platform/ai/DroidWeapon.h"
#include "platform/core/MathUtil.h"

namespace opponents {

using namespace platform;

// Runs a fixed gun: enabling it activates the brain, and once that is ready each frame eases the
// head toward the player and fires if the weapon's range check passes. Firing does not wait for
// the head to finish turning.
void StaticAttackController::onEnable() {
    if (DroidBrain* brain = ai()) brain->activate(true);
}

void StaticAttackController::onUpdate() {
    DroidBrain* brain = ai();
    DroidSight* eyes = sight();
    if (!brain || !brain->isReady() || !eyes) return;

    if (GameObject* h = head.get()) {
        Vec3 target = eyes->playerDirection();
        if (lockVerticalRotation) target.y = 0.0f;
        Transform& turning = h->transform();
        // A blend, not a fixed rate: at 0.02 s and a rotationSpeed of 1 it moves 2 percent of the
        // way per frame.
        const Vec3 forward = math::lerp(turning.forward(), target, time().deltaTime() * rotationSpeed);
        // A player straight above or below keeps the head where it looks.
        if (glm::dot(forward, forward) > 1e-12f) {
            const Quat q = math::lookRotation(forward, Vec3(0, 1, 0));
            // Measured from the turret's own rotation, half to each side: a rotationAngle of 90
            // lets the head turn less than 45 degrees, and beyond that it holds still.
            if (math::angle(transform().rotation(), q) < rotationAngle * 0.5f) turning.setRotation(q);
        }
    }

    DroidWeapon* gun = weapon();
    GameObject* target = player();
    if (gun && target && gun->isInRange(target->transform().position())) gun->fire();
}

}  // namespace opponents
