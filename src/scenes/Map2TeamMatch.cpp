// The second map's team-match data.
#include "scenes/Map2TeamMatch.h"

#include "scenes/Map1TeamMatch.h"

namespace scenes {

using namespace platform;

namespace {

// Gives the shared team-match builder five points per team at opposite ends of the north-south
// street; team A's first three repeat the layout's player start points.
constexpr Vec3 kTeamAPoints[] = {{0, 0.1f, -40}, {-4, 0.1f, -42}, {4, 0.1f, -42}, {-5, 0.1f, -46}, {5, 0.1f, -46}};
constexpr Vec3 kTeamBPoints[] = {{0, 0.1f, 44}, {-4, 0.1f, 42}, {4, 0.1f, 42}, {-5, 0.1f, 46}, {5, 0.1f, 46}};

}  // namespace

void buildMap2TeamMatch(World& w, const MapLayout& map) { buildMapTeamMatch(w, map, kTeamAPoints, kTeamBPoints); }

}  // namespace scenes
