// The fourth map's team-match data.
#include "scenes/Map4TeamMatch.h"

#include "scenes/Map1TeamMatch.h"

namespace scenes {

using namespace platform;

namespace {

// Gives each team five fixed spawn positions for the shared team-match builder; team A's first
// three equal the player starts in buildMap4Layout, so move them together.
constexpr Vec3 kTeamAPoints[] = {{0, 0.1f, -52}, {-5, 0.1f, -54}, {5, 0.1f, -54}, {-12, 0.1f, -50}, {12, 0.1f, -46}};
constexpr Vec3 kTeamBPoints[] = {{-30, 0.1f, 50}, {-20, 0.1f, 54}, {-8, 0.1f, 54}, {0, 0.1f, 56}, {6, 0.1f, 56}};

}  // namespace

void buildMap4TeamMatch(World& w, const MapLayout& map) {
    buildMapTeamMatch(w, map, kTeamAPoints, kTeamBPoints);
}

}  // namespace scenes
