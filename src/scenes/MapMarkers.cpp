// The maps' marker points.
#include "scenes/MapMarkers.h"

#include "platform/physics/SphereCollider.h"
#include "scenes/BombTemplate.h"
#include "scenes/LevelGeometry.h"
#include "scenes/MapPoints.h"
#include "words/Layers.h"

namespace scenes {

using namespace platform;

// Turns lists of positions into marker objects grouped under holders. addMarkers makes the holders
// beneath the layout's root, so m.root must be set first, and the other two functions fill the
// holder they are given. Numbering restarts at 0 on each call, so a second call on the same holder
// repeats names.
void addSpawningPoints(World& w, GameObject& holder, std::span<const Vec3> at) {
    int index = 0;
    for (Vec3 p : at) {
        GameObject& point = addPoint(w, holder, numbered("SpawnPoint", index++), p, 180.0f);
        point.setLayer(words::kSpawningPointLayer);
        auto& marker = point.addComponent<SphereCollider>();
        marker.setRadius(0.3f);
        // A trigger reports overlaps without blocking whatever moves through the point.
        marker.setTrigger(true);
    }
}

void addBombPlaces(World& w, GameObject& holder, std::span<const Vec3> at) {
    int index = 0;
    for (Vec3 p : at) makeBombPlace(w, addPoint(w, holder, numbered("BombPlace", index++), p));
}

void addMarkers(World& w, MapLayout& m, const MarkerPlaces& at) {
    Transform& root = m.root->transform();
    m.playerStarts = &w.createObject(kPlayerStartsName, &root);
    int index = 0;
    for (Vec3 p : at.starts) addPoint(w, *m.playerStarts, numbered("Start", index++), p);
    m.spawningPoints = &w.createObject(kSpawningPointsName, &root);
    addSpawningPoints(w, *m.spawningPoints, at.spawns);
    // Created even for an empty bomb list, so wireMapPoints can still find it by name.
    m.bombPlaces = &w.createObject(kBombPlacesName, &root);
    addBombPlaces(w, *m.bombPlaces, at.bombs);
}

}  // namespace scenes
