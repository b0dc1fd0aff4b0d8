// The fourth map's cutscenes: level 0 flies in over the gate, past the dome and down to the
// player's start; level 1 sweeps along the bay building and round the server hall; the boss walks
// in along the north wall. The helicopter hangs over the landing pad.
#include "scenes/Map4Cutscenes.h"

#include "scenes/Map1Cutscenes.h"

namespace scenes {

using namespace platform;

void buildMap4Cutscenes(World& w, const MapLayout& map) {
    static const ShotFlight first[] = {{{0, 35, -85}, {0, 25, -62}, {0, 0, 0}},
                                       {{-34, 12, 10}, {-30, 10, 44}, {-16, 5, 32}},
                                       {{10, 12, -40}, {2, 3, -46}, {0, 1.5f, -52}}};
    static const ShotFlight second[] = {{{-10, 18, -24}, {8, 16, -8}, {24, 2, 0}},
                                        {{44, 14, 62}, {44, 12, 30}, {21, 3, 47}}};
    static const ShotFlight boss[] = {{{0, 20, 20}, {0, 14, 36}, {0, 0, 54}},
                                      {{-12, 3, 44}, {-6, 2, 48}, {0, 1.5f, 55}},
                                      {{8, 2, 46}, {2, 1.8f, 50}, {0, 1.6f, 55}}};
    static const float treeRows[] = {-68.0f, 68.0f};
    buildMapCutscenes(w, map, {first, second, boss, Vec3(-20.0f, 22.0f, -32.0f), treeRows, 45.0f});
}

}  // namespace scenes
