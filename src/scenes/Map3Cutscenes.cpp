// The third map's bootstrap and cutscenes.
#include "scenes/Map3Cutscenes.h"

#include "scenes/Map1Cutscenes.h"

namespace scenes {

namespace {

constexpr MapShots kMap3Shots{
    .firstIntro = {{{0, 35, -80}, {0, 25, -55}, {0, 0, 0}},
                   {{-20, 10, -20}, {-18, 12, 14}, {-35, 6, 16}},
                   {{10, 12, -28}, {3, 3, -34}, {0, 1.5f, -40}}},
    .secondIntro = {{{-30, 12, 44}, {30, 10, 44}, {10, 4, 32}}, {{30, 14, 30}, {28, 10, 6}, {8, 8, 18}}},
    .boss = {{{8, 22, -10}, {8, 16, 4}, {8, 0, 18}},
             {{-6, 3, 12}, {-2, 2.2f, 15}, {8, 1.5f, 18}},
             {{22, 2, 12}, {18, 1.8f, 15}, {8, 1.6f, 18}}},
    .helicopter = {-10.0f, 24.0f, 40.0f},
};

}  // namespace

void buildMap3Cutscenes(platform::World& w, const MapLayout& map) { buildMapCutscenes(w, map, kMap3Shots); }

}  // namespace scenes
