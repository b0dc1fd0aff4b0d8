// The first map's layout.
#include "scenes/Map1Layout.h"

#include <string>

#include "scenes/BombTemplate.h"
#include "scenes/LevelGeometry.h"
#include "scenes/MapMarkers.h"

namespace scenes {

using namespace platform;

namespace {
const Vec4 kGround{0.42f, 0.45f, 0.38f, 1.0f};
const Vec4 kWall{0.55f, 0.52f, 0.48f, 1.0f};
const Vec4 kWarehouse{0.62f, 0.48f, 0.34f, 1.0f};
const Vec4 kContainer{0.25f, 0.38f, 0.55f, 1.0f};
const Vec4 kCrate{0.58f, 0.44f, 0.25f, 1.0f};
const Vec4 kDock{0.5f, 0.5f, 0.52f, 1.0f};
}  // namespace

MapLayout buildMap1Layout(World& w) {
    MapLayout m;
    GameObject& root = w.createObject("Map1");
    m.root = &root;

    // Ground and the compound's walls (80 m square).
    addBlock(w, root, "Ground", Vec3(0, -0.5f, 0), Vec3(90, 1, 90), kGround);
    addBlock(w, root, "WallNorth", Vec3(0, 2, 40), Vec3(80, 4, 1), kWall);
    addBlock(w, root, "WallSouth", Vec3(0, 2, -40), Vec3(80, 4, 1), kWall);
    addBlock(w, root, "WallEast", Vec3(40, 2, 0), Vec3(1, 4, 80), kWall);
    addBlock(w, root, "WallWest", Vec3(-40, 2, 0), Vec3(1, 4, 80), kWall);

    // Warehouses.
    struct Box { const char* name; Vec3 centre; Vec3 size; float yaw; };
    const Box warehouses[] = {
        {"WarehouseA", {-22, 4, 20}, {14, 8, 18}, 0},   {"WarehouseB", {22, 3.5f, 22}, {16, 7, 12}, 0},
        {"WarehouseC", {-24, 3, -18}, {12, 6, 14}, 0},  {"Office", {24, 2.5f, -20}, {10, 5, 8}, 0},
    };
    for (const Box& b : warehouses) addBlock(w, root, b.name, b.centre, b.size, kWarehouse, b.yaw);

    // Containers and crates for cover.
    const Box containers[] = {
        {"Container1", {-6, 1.3f, 12}, {2.5f, 2.6f, 6}, 0},  {"Container2", {8, 1.3f, 6}, {6, 2.6f, 2.5f}, 0},
        {"Container3", {-10, 1.3f, -6}, {2.5f, 2.6f, 6}, 30}, {"Container4", {10, 1.3f, -10}, {6, 2.6f, 2.5f}, -20},
        {"Container5", {0, 1.3f, 28}, {6, 2.6f, 2.5f}, 0},   {"Container6", {30, 1.3f, 4}, {2.5f, 2.6f, 6}, 0},
    };
    for (const Box& b : containers) addBlock(w, root, b.name, b.centre, b.size, kContainer, b.yaw);
    const Vec3 crates[] = {{-3, 0.6f, -24}, {3, 0.6f, -22}, {-14, 0.6f, 4},  {14, 0.6f, 16}, {-30, 0.6f, 2},
                           {30, 0.6f, -8},  {0, 0.6f, 0},    {-4, 0.6f, 20}, {18, 0.6f, -30}, {-18, 0.6f, 32}};
    int crateIndex = 0;
    for (Vec3 c : crates) addBlock(w, root, "Crate" + std::to_string(crateIndex++), c, Vec3(1.2f), kCrate);

    // A raised loading dock with a ramp up to it and a ladder at its back.
    addBlock(w, root, "Dock", Vec3(0, 1.5f, -32), Vec3(16, 3, 8), kDock);
    addRamp(w, root, "DockRamp", Vec3(4, 0, -20), 3, 8, 3, kDock, 180.0f);
    m.ladderFeet.push_back(Vec3(-6, 0, -27.6f));
    m.ladderHeight = 3.0f;

    // Where the player begins: the south gate, facing north.
    const Vec3 startAt[] = {{0, 0.1f, -14}, {-6, 0.1f, -12}, {4, 0.1f, -16}};

    // Enemy spawning places: small triggers on the spawning-point layer, spread round the compound.
    const Vec3 spawnAt[] = {{-30, 0.1f, 34}, {0, 0.1f, 34},  {30, 0.1f, 34}, {34, 0.1f, 12}, {-34, 0.1f, 10},
                            {-12, 0.1f, 26}, {12, 0.1f, 30}, {34, 0.1f, -4}, {-32, 0.1f, -4}, {16, 0.1f, 10},
                            {-12, 0.1f, 8}, {4, 0.1f, 16}};

    // Bomb places: sphere triggers that the bomb-defusal flow switches on where it plants a bomb, each
    // with its defusal.
    const Vec3 bombAt[] = {{-22, 0.5f, 9},  {22, 0.5f, 14}, {-24, 0.5f, -9}, {24, 0.5f, -14},
                           {0, 3.5f, -32},  {-8, 0.5f, 32}, {32, 0.5f, 30},  {-34, 0.5f, -34}};
    addMarkers(w, m, {startAt, spawnAt, bombAt});
    return m;
}

}  // namespace scenes
