// The survival arena's layout.
#include "scenes/SurvivalArenaLayout.h"

#include "scenes/LevelGeometry.h"
#include "scenes/MapMarkers.h"
#include "scenes/SurvivalArenaStructures.h"

namespace scenes {

using namespace platform;

MapLayout buildSurvivalArenaLayout(World& w) {
    MapLayout m;
    GameObject& root = w.createObject("SurvivalArena");
    m.root = &root;
    arena::buildHall(w, root);
    arena::buildRacks(w, root);
    arena::buildContainersAndCrates(w, root);
    m.ladderFeet = arena::buildWalkway(w, root);
    m.ladderHeight = kArenaWalkwayHeight;

    const float deck = kArenaWalkwayHeight + 0.1f;

    // Where the player begins: inside the loading doors, facing the hall.
    const Vec3 startAt[] = {{0, 0.1f, -24}, {-5, 0.1f, -26}, {5, 0.1f, -26}};

    // Enemy spawning places all round the hall on its floor, so that some are always more than 50 m
    // from the player: the four corners, the rack aisles, the back aisle, among the containers and
    // the crates. None is up on the walkway, whose narrow deck would bring them on in single file.
    const Vec3 spawnAt[] = {{-44, 0.1f, -28}, {44, 0.1f, -28}, {-46, 0.1f, 0},    {-25, 0.1f, 3.5f}, {-39, 0.1f, -10.5f},
                            {-44, 0.1f, 29},  {0, 0.1f, 30},   {44, 0.1f, 29},    {-34, 0.1f, 16},   {22, 0.1f, -29},
                            {44, 0.1f, 4},    {30, 0.1f, 8},   {16, 0.1f, -8},    {-14, 0.1f, 14}};

    // Bomb places: the arena is played in survival, which puts no bombs down, but every level scene
    // carries its eight places.
    const Vec3 bombAt[] = {{-32, 0.5f, -10.5f}, {-39, 0.5f, 3.5f}, {0, deck + 0.4f, 24.5f}, {34, 0.5f, -6},
                           {6, 0.5f, 0},        {-12, 0.5f, -26},  {24, 0.5f, 29},          {-40, 0.5f, -22}};
    addMarkers(w, m, {startAt, spawnAt, bombAt});
    return m;
}

}  // namespace scenes
