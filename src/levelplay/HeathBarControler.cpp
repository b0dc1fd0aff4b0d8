// The enemy soldier's floating health bar.
#include "levelplay/HeathBarControler.h"

#include "opponents/HealthScript.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "words/Tags.h"

namespace levelplay {

// Fills the floating bar with the share of health left and turns it towards the player. The health
// read at start counts as full, and each update divides a fresh reading by it, so 30 left of 60
// fills half. The reading comes from this object's health component or else a parent's, and is 0
// when neither has one.
float HeathBarControler::currentHealth() const {
    auto* health = getComponent<opponents::HealthScript>();
    if (!health) health = getComponentInParent<opponents::HealthScript>();
    return health ? health->health : 0.0f;
}

void HeathBarControler::onStart() { maxHealth = currentHealth(); }

void HeathBarControler::onUpdate() {
    platform::GameObject* canvas = healthCanvas.get();
    if (!canvas || !canvas->activeInHierarchy()) return;
    platform::Image* bar = healthBar.get();
    if (!bar) return;
    // A soldier that started with nothing shows an empty bar.
    bar->setFillAmount(maxHealth > 0.0f ? currentHealth() / maxHealth : 0.0f);
    if (platform::GameObject* target = world().findWithTag(words::kPlayerTag)) {
        const platform::Vec3 toPlayer = target->transform().position() - bar->transform().position();
        // With almost no distance there is no direction to look along, so the bar keeps its last
        // rotation.
        if (glm::length(toPlayer) > 1e-5f) bar->transform().setRotation(platform::math::lookRotation(toPlayer));
    }
}

}  // namespace levelplay
