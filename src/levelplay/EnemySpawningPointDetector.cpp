// The spawning-point detector.
#include "levelplay/EnemySpawningPointDetector.h"

#include "platform/World.h"

namespace levelplay {

void EnemySpawningPointDetector::onStart() { GetEnemiesSpawningPoints(); }

const std::vector<platform::Ref<platform::GameObject>>& EnemySpawningPointDetector::GetEnemiesSpawningPoints() {
    surroundingEnemies.clear();
    // Spawning points are small markers, so a point counts once its position lies in the sphere.
    const platform::Vec3 centre = transform().position();
    world().forEachObject([&](platform::GameObject& o) {
        if (!o.activeInHierarchy() || o.isDestroyPending() || o.layer() != kSpawningPointLayer) return;
        if (glm::distance(o.transform().position(), centre) <= radius) surroundingEnemies.emplace_back(&o);
    });
    return surroundingEnemies;
}

}  // namespace levelplay
