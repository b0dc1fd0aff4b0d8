// The tutorial's warehouse.
#include "scenes/TutorialLayout.h"

#include <string>

#include "scenes/LevelGeometry.h"
#include "scenes/MapMarkers.h"

namespace scenes {

using namespace platform;

namespace {
const Vec4 kFloor{0.36f, 0.36f, 0.38f, 1.0f};
const Vec4 kWall{0.6f, 0.55f, 0.47f, 1.0f};
const Vec4 kCrate{0.58f, 0.44f, 0.25f, 1.0f};
const Vec4 kBarrier{0.85f, 0.65f, 0.1f, 1.0f};
}  // namespace

TutorialLayout buildTutorialLayout(World& w) {
    TutorialLayout t;
    MapLayout& m = t.map;
    GameObject& root = w.createObject("Warehouse");
    m.root = &root;

    // The hall, 24 m by 44 m, with a partition at z = 6 and a 3 m doorway in its middle.
    addBlock(w, root, "Floor", Vec3(0, -0.5f, 0), Vec3(30, 1, 50), kFloor);
    addBlock(w, root, "WallNorth", Vec3(0, 3, 22), Vec3(24, 6, 1), kWall);
    addBlock(w, root, "WallSouth", Vec3(0, 3, -22), Vec3(24, 6, 1), kWall);
    addBlock(w, root, "WallEast", Vec3(12, 3, 0), Vec3(1, 6, 44), kWall);
    addBlock(w, root, "WallWest", Vec3(-12, 3, 0), Vec3(1, 6, 44), kWall);
    addBlock(w, root, "PartitionWest", Vec3(-6.75f, 3, 6), Vec3(10.5f, 6, 0.6f), kWall);
    addBlock(w, root, "PartitionEast", Vec3(6.75f, 3, 6), Vec3(10.5f, 6, 0.6f), kWall);
    t.blocker = &addBlock(w, root, "Blocker", Vec3(0, 1.5f, 6), Vec3(3, 3, 0.5f), kBarrier);

    // Crates along the sides of the hall and cover in the fight room.
    const Vec3 crates[] = {{-10, 0.6f, -18}, {10, 0.6f, -16}, {-10, 0.6f, -4}, {-3, 0.6f, 12}, {4, 0.6f, 14},
                           {-7, 0.6f, 17}, {8, 0.6f, 10}};
    int n = 0;
    for (Vec3 c : crates) addBlock(w, root, "Crate" + std::to_string(n++), c, Vec3(1.2f), kCrate);

    t.fireSpot = {0.0f, 0.1f, -10.0f};
    t.boardSpot = {0.0f, 1.5f, -1.0f};
    t.demoSpot = {5.0f, 0.0f, -4.0f};

    // The player begins at the south wall; the last fight's enemies come into the room behind the
    // partition. No bombs in the tutorial.
    const Vec3 startAt[] = {{0, 0.1f, -18}};
    const Vec3 spawnAt[] = {{-7, 0.1f, 18}, {7, 0.1f, 18}, {0, 0.1f, 19}, {-9, 0.1f, 11}, {9, 0.1f, 13}};
    addMarkers(w, m, {startAt, spawnAt, {}});
    return t;
}

}  // namespace scenes
