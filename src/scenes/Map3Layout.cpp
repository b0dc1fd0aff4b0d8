// The third map's layout.
#include "scenes/Map3Layout.h"

#include <string>

#include "scenes/BombTemplate.h"
#include "scenes/LevelGeometry.h"
#include "scenes/MapMarkers.h"
#include "scenes/Map3Structures.h"

namespace scenes {

using namespace platform;

MapLayout buildMap3Layout(World& w) {
    MapLayout m;
    GameObject& root = w.createObject("Map3");
    m.root = &root;
    map3::buildYardGround(w, root);
    map3::buildTankFarm(w, root);
    map3::buildPipeRack(w, root);
    m.ladderFeet = map3::buildCatwalk(w, root);
    m.ladderHeight = kMap3CatwalkHeight;
    map3::buildContainerYard(w, root);
    map3::buildGantryCrane(w, root);
    map3::buildRailway(w, root);
    map3::buildWorksBuildings(w, root);

    const float deck = kMap3CatwalkHeight + 0.1f;
    const float block = kMap3ContainerHeight + 0.1f;

    // Where the player begins: inside the south gate, facing north up the walkway.
    const Vec3 startAt[] = {{0, 0.1f, -40}, {-5, 0.1f, -42}, {5, 0.1f, -42}};

    // Enemy spawning places on the spawning-point layer: the alley behind the catwalk, up on the
    // decks and the container block, among the tanks and round the yard's corners.
    const Vec3 spawnAt[] = {{-48, 0.1f, 40}, {-20, 0.1f, 42}, {10, 0.1f, 44},   {45, 0.1f, 42}, {-6, deck, 32},
                            {35, deck, 18},  {-35.5f, 0.1f, 16}, {-51, 0.1f, 0}, {46, 0.1f, 14}, {25, block, -26},
                            {45, 0.1f, -45}, {-40, 0.1f, -28}, {20, 0.1f, 6},   {-10, 0.1f, 2}};

    // Bomb places, each with its defusal: one on the catwalk by the middle ramp, one on the container
    // block, one in the alley behind the catwalk, the rest by the tanks, round the crane and by the
    // buildings.
    const Vec3 bombAt[] = {{-22, 0.5f, 16},  {2, deck + 0.4f, 32}, {25, block + 0.4f, -25}, {8, 0.5f, 18},
                           {-22, 0.5f, -24}, {38, 0.5f, -10},     {-10, 0.5f, 40},         {24, 0.5f, 10}};
    addMarkers(w, m, {startAt, spawnAt, bombAt});
    return m;
}

}  // namespace scenes
