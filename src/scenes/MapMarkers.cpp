// The maps' marker points.
#include "scenes/MapMarkers.h"

#include <string>

#include "platform/physics/SphereCollider.h"
#include "scenes/BombTemplate.h"
#include "scenes/LevelGeometry.h"
#include "words/Layers.h"

namespace scenes {

using namespace platform;

void addSpawningPoints(World& w, GameObject& holder, std::span<const Vec3> at) {
    int index = 0;
    for (Vec3 p : at) {
        GameObject& point = addPoint(w, holder, "SpawnPoint" + std::to_string(index++), p, 180.0f);
        point.setLayer(words::kSpawningPointLayer);
        auto& marker = point.addComponent<SphereCollider>();
        marker.setRadius(0.3f);
        marker.setTrigger(true);
    }
}

void addBombPlaces(World& w, GameObject& holder, std::span<const Vec3> at) {
    int index = 0;
    for (Vec3 p : at) makeBombPlace(w, addPoint(w, holder, "BombPlace" + std::to_string(index++), p));
}

}  // namespace scenes
