// The third map's team-match spawn places.
#include "scenes/Map3TeamMatch.h"

#include "scenes/Map1TeamMatch.h"

namespace scenes {

using namespace platform;

namespace {

// Gives each team five fixed spawn positions, passed with the layout to the shared team-match
// builder; team A's lie at z -42 to -38, team B's at z 40 to 44.
constexpr Vec3 kTeamAPoints[] = {{0, 0.1f, -40}, {-5, 0.1f, -42}, {5, 0.1f, -42}, {-12, 0.1f, -38}, {12, 0.1f, -38}};
constexpr Vec3 kTeamBPoints[] = {{-20, 0.1f, 42}, {10, 0.1f, 44}, {45, 0.1f, 42}, {-48, 0.1f, 40}, {30, 0.1f, 44}};

}  // namespace

void buildMap3TeamMatch(World& w, const MapLayout& map) { buildMapTeamMatch(w, map, kTeamAPoints, kTeamBPoints); }

}  // namespace scenes
