// The fourth map's layout.
#include "scenes/Map4Layout.h"

#include <string>

#include "scenes/BombTemplate.h"
#include "scenes/LevelGeometry.h"
#include "scenes/MapMarkers.h"
#include "scenes/Map4Structures.h"

namespace scenes {

using namespace platform;

MapLayout buildMap4Layout(World& w) {
    MapLayout m;
    GameObject& root = w.createObject("Map4");
    m.root = &root;
    map4::buildCampusGrounds(w, root);
    map4::buildDomeLab(w, root);
    map4::buildBayBuilding(w, root);
    map4::buildServerHall(w, root);
    m.ladderFeet = map4::buildLandingPad(w, root);
    m.ladderHeight = kMap4PadHeight;
    map4::buildGlassAtrium(w, root);
    map4::buildPlantAndAnnexes(w, root);

    const float pad = kMap4PadHeight + 0.1f;

    // Where the player begins: inside the south gate, facing north up the teal path.
    const Vec3 startAt[] = {{0, 0.1f, -52}, {-5, 0.1f, -54}, {5, 0.1f, -54}};

    // Enemy spawning places on the spawning-point layer: in the bays and the corridor behind them,
    // between the server racks, up on the pad, behind the dome and round the campus's corners.
    const Vec3 spawnAt[] = {{21, 0.1f, -25},  {21, 0.1f, -5},   {21, 0.1f, 25},   {29.5f, 0.1f, 0}, {16, 0.1f, 44},
                            {26, 0.1f, 48},   {-20, pad, -28},  {-16, 0.1f, 46},  {-32, 0.1f, 56}, {-34, 0.1f, -3},
                            {0, 0.1f, 56},    {34, 0.1f, -10},  {4, 0.1f, 14},    {-32, 0.1f, -56}};

    // Bomb places, each with its defusal: on the pad, in the server hall, in two bays, at the dome's
    // door, by the atrium, on the plaza and before the annex.
    const Vec3 bombAt[] = {{-20, pad + 0.4f, -34}, {21, 0.5f, 53},  {20, 0.5f, -15}, {20, 0.5f, 15},
                           {-16, 0.5f, 21},        {-9, 0.5f, 8},   {0, 0.5f, -6},   {-22, 0.5f, -3}};
    addMarkers(w, m, {startAt, spawnAt, bombAt});
    return m;
}

}  // namespace scenes
