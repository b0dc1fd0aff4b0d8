// The third map's team-match spawn places.
#include "scenes/Map3TeamMatch.h"

#include <span>
#include <string>

#include "scenes/LevelGeometry.h"
#include "scenes/Map1TeamMatch.h"

namespace scenes {

using namespace platform;

namespace {

constexpr Vec3 kTeamAPoints[] = {{0, 0.1f, -40}, {-5, 0.1f, -42}, {5, 0.1f, -42}, {-12, 0.1f, -38}, {12, 0.1f, -38}};
constexpr Vec3 kTeamBPoints[] = {{-20, 0.1f, 42}, {10, 0.1f, 44}, {45, 0.1f, 42}, {-48, 0.1f, 40}, {30, 0.1f, 44}};

void spawnPlaces(World& w, GameObject& root, const char* name, std::span<const Vec3> at, float yaw) {
    GameObject& holder = w.createObject(name, &root.transform());
    for (size_t i = 0; i < at.size(); ++i) addPoint(w, holder, name + std::to_string(i), at[i], yaw);
}

}  // namespace

void buildMap3TeamMatch(World& w, const MapLayout& map) {
    if (!map.root) return;
    spawnPlaces(w, *map.root, kTeamASpawnsName, kTeamAPoints, 0.0f);
    spawnPlaces(w, *map.root, kTeamBSpawnsName, kTeamBPoints, 180.0f);
}

}  // namespace scenes
