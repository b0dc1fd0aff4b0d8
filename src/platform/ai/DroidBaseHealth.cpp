// The droid AI's health.
#include "platform/ai/DroidBaseHealth.h"

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

// Takes hits off the health and, on the hit that brings it to zero, marks the droid dead before
// running onDeath. Each frame it regrows health after a quiet spell and eases the shown damage
// toward the real one.
void DroidBaseHealth::applyDamage(float amount) {
    if (dead_) return;
    health -= amount;
    lastHit_ = time().timeExact();
    if (health > 0.0f) return;
    health = 0.0f;
    dead_ = true;
    onDeath();
}

void DroidBaseHealth::onUpdate() {
    const float dt = time().deltaTime();
    if (!dead_ && regenerationRate > 0.0f && time().timeExact() - lastHit_ >= regenerationDelay)
        health = std::min(maxHealth, health + regenerationRate * dt);
    // Health 25 of 100 gives 0.75.
    const float target = maxHealth > 0.0f ? math::clamp01(1.0f - health / maxHealth) : 1.0f;
    shownDamage_ = math::moveTowards(shownDamage_, target, damageDisplaySpeed * dt);
}

}  // namespace platform
