// The spawning-point detector.
#include "levelplay/EnemySpawningPointDetector.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "words/Layers.h"

namespace levelplay {

// Finds nearby spawning points with a sphere query, once at start and again on every call, so the
// result follows the object's current position.
void EnemySpawningPointDetector::onStart() { GetEnemiesSpawningPoints(); }

// The returned reference is to the member list, so the next call replaces its contents.
const std::vector<platform::Ref<platform::GameObject>>& EnemySpawningPointDetector::GetEnemiesSpawningPoints() {
    surroundingEnemies.clear();
    platform::Physics& physics = world().service<platform::Physics>();
    // The shift turns the layer number into a one-bit mask, keeping other layers out.
    for (platform::Collider* c : physics.overlapSphere(transform().position(), radius, 1 << words::kSpawningPointLayer))
        surroundingEnemies.emplace_back(&c->gameObject());
    return surroundingEnemies;
}

}  // namespace levelplay
