// Reports the enemy spawning points (objects on their own layer) within a radius of its own position; the
// solo flow spawns its waves there. It travels with the object it is attached to.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace levelplay {

class EnemySpawningPointDetector : public platform::Behaviour {
public:
    float radius = 50.0f;
    std::vector<platform::Ref<platform::GameObject>> surroundingEnemies;  // the last points found

    // Refills `surroundingEnemies` with the spawning points within `radius` and returns it.
    const std::vector<platform::Ref<platform::GameObject>>& GetEnemiesSpawningPoints();

private:
    void onStart() override;
};

}  // namespace levelplay
