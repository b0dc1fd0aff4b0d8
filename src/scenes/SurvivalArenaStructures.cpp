// The survival arena's structures.
#include "scenes/SurvivalArenaStructures.h"

#include <string>

#include "platform/core/MathUtil.h"
#include "scenes/LevelGeometry.h"
#include "scenes/SurvivalArenaLayout.h"

namespace scenes::arena {

using namespace platform;

namespace {

// The tutorial warehouse's floor, walls and crates, with the steel and paint of a bigger hall.
const Vec4 kFloor{0.36f, 0.36f, 0.38f, 1.0f};
const Vec4 kWall{0.6f, 0.55f, 0.47f, 1.0f};
const Vec4 kWallBase{0.42f, 0.4f, 0.37f, 1.0f};
const Vec4 kCrate{0.58f, 0.44f, 0.25f, 1.0f};
const Vec4 kCarton{0.72f, 0.6f, 0.42f, 1.0f};
const Vec4 kSteel{0.2f, 0.22f, 0.25f, 1.0f};
const Vec4 kRackShadow{0.16f, 0.17f, 0.19f, 1.0f};
const Vec4 kRackBlue{0.15f, 0.3f, 0.6f, 1.0f};
const Vec4 kBeamOrange{0.9f, 0.45f, 0.1f, 1.0f};
const Vec4 kSafetyYellow{0.92f, 0.74f, 0.08f, 1.0f};
const Vec4 kDoorGrey{0.55f, 0.57f, 0.58f, 1.0f};
const Vec4 kLamp{1.0f, 0.95f, 0.75f, 1.0f};
const Vec4 kContainerRust{0.52f, 0.26f, 0.12f, 1.0f};
const Vec4 kContainerBlue{0.2f, 0.3f, 0.42f, 1.0f};
const Vec4 kContainerGreen{0.22f, 0.4f, 0.26f, 1.0f};

constexpr float kHalfWidth = 48.0f;  // the hall's inner faces: x from -48 to 48
constexpr float kHalfDepth = 32.0f;  // and z from -32 to 32
constexpr float kWallHeight = 9.0f;

// A ramp with the space under it filled, so that its sides are walls from the floor: nothing is
// caught on the edge of its slab or walks in beneath it.
void addFilledRamp(World& w, GameObject& root, std::string name, Vec3 foot, float width, float length, float rise,
                   float yaw) {
    addRamp(w, root, name, foot, width, length, rise, kSafetyYellow, yaw);
    constexpr int kSteps = 8;
    const float step = length / kSteps;
    const Quat turn = math::quatFromEuler(Vec3(0.0f, yaw, 0.0f));
    for (int k = 1; k < kSteps; ++k) {
        const float top = rise * static_cast<float>(k) / kSteps - 0.35f;
        if (top < 0.1f) continue;
        const Vec3 centre = foot + turn * Vec3(0.0f, 0.0f, step * (static_cast<float>(k) + 0.5f)) + Vec3(0, top * 0.5f, 0);
        addBlock(w, root, name + "Fill" + std::to_string(k), centre, Vec3(width, top, step), kSteel, yaw);
    }
}

}  // namespace

void buildHall(World& w, GameObject& root) {
    addBlock(w, root, "Floor", Vec3(0, -0.5f, 0), Vec3(2 * kHalfWidth + 4, 1, 2 * kHalfDepth + 4), kFloor);
    struct Wall { const char* name; Vec3 centre; Vec3 size; };
    const float h = kWallHeight;
    const Wall walls[] = {{"WallNorth", {0, h * 0.5f, kHalfDepth + 0.5f}, {2 * kHalfWidth + 2, h, 1}},
                          {"WallSouth", {0, h * 0.5f, -kHalfDepth - 0.5f}, {2 * kHalfWidth + 2, h, 1}},
                          {"WallEast", {kHalfWidth + 0.5f, h * 0.5f, 0}, {1, h, 2 * kHalfDepth}},
                          {"WallWest", {-kHalfWidth - 0.5f, h * 0.5f, 0}, {1, h, 2 * kHalfDepth}}};
    for (const Wall& wall : walls) {
        addBlock(w, root, wall.name, wall.centre, wall.size, kWall);
        // A darker plinth along the foot of each wall, and a steel eaves beam along its top.
        addDecor(w, root, std::string(wall.name) + "Base", Vec3(wall.centre.x, 0.6f, wall.centre.z),
                 wall.size * Vec3(1, 0, 1) + Vec3(0.06f, 1.2f, 0.06f), kWallBase);
        addDecor(w, root, std::string(wall.name) + "Eaves", Vec3(wall.centre.x, h - 0.2f, wall.centre.z),
                 wall.size * Vec3(1, 0, 1) + Vec3(0.1f, 0.4f, 0.1f), kSteel);
    }

    // Four loading doors in the south wall, shut: grey roller doors with slats in striped frames, and
    // a yellow line on the floor before each.
    int n = 0;
    for (float x : {-30.0f, -10.0f, 10.0f, 30.0f}) {
        const float face = -kHalfDepth + 0.05f;
        addDecor(w, root, numbered("LoadingDoor", n), Vec3(x, 2.6f, face), Vec3(6, 5.2f, 0.1f), kDoorGrey);
        for (float y = 0.6f; y < 5.2f; y += 0.65f)
            addDecor(w, root, numbered("DoorSlat", n), Vec3(x, y, face + 0.04f), Vec3(5.9f, 0.06f, 0.04f), kSteel);
        for (float side : {-3.2f, 3.2f})
            addDecor(w, root, numbered("DoorFrame", n), Vec3(x + side, 2.7f, face), Vec3(0.4f, 5.4f, 0.14f), kSafetyYellow);
        addDecor(w, root, numbered("DoorHeader", n), Vec3(x, 5.4f, face), Vec3(6.8f, 0.4f, 0.14f), kSafetyYellow);
        addDecor(w, root, numbered("DoorLine", n++), Vec3(x, 0.02f, face + 3.0f), Vec3(6, 0.02f, 0.3f), kSafetyYellow);
    }
    // The painted walk along the middle of the floor.
    addDecor(w, root, "AisleLineWest", Vec3(-2.5f, 0.02f, -8), Vec3(0.2f, 0.02f, 44), kSafetyYellow);
    addDecor(w, root, "AisleLineEast", Vec3(2.5f, 0.02f, -8), Vec3(0.2f, 0.02f, 44), kSafetyYellow);

    // The open roof: trusses across the hall every 8 m, tied by purlins, with a lamp hung under each.
    n = 0;
    for (float z = -28.0f; z <= 28.0f; z += 8.0f, ++n) {
        addDecor(w, root, numbered("TrussBottom", n), Vec3(0, h, z), Vec3(2 * kHalfWidth, 0.3f, 0.3f), kSteel);
        addDecor(w, root, numbered("TrussTop", n), Vec3(0, h + 1.6f, z), Vec3(2 * kHalfWidth, 0.25f, 0.25f), kSteel);
        for (float x = -kHalfWidth + 4.0f; x < kHalfWidth; x += 8.0f)
            addDecor(w, root, numbered("TrussPost", n), Vec3(x, h + 0.8f, z), Vec3(0.15f, 1.6f, 0.15f), kSteel);
        for (float x : {-24.0f, 0.0f, 24.0f})
            addDecor(w, root, numbered("Lamp", n), Vec3(x, h - 0.8f, z), Vec3(1.2f, 0.2f, 0.5f), kLamp);
    }
    for (float x : {-32.0f, -16.0f, 0.0f, 16.0f, 32.0f})
        addDecor(w, root, "Purlin", Vec3(x, h + 1.6f, 0), Vec3(0.25f, 0.25f, 2 * kHalfDepth), kSteel);
}

void buildRacks(World& w, GameObject& root) {
    // The rows run east to west, so that their aisles open on the hall's middle. Each run is solid, a
    // dark block 1.2 m deep and 4.5 m tall; its blue uprights, orange beams and the cartons on its
    // three shelves are drawn over both faces.
    const float height = 4.5f;
    struct Run { float from, to; };
    const Run runs[] = {{-44.0f, -34.0f}, {-30.0f, -20.0f}};
    int n = 0;
    for (float z : {-14.0f, -7.0f, 0.0f, 7.0f})
        for (const Run& run : runs) {
            const float length = run.to - run.from;
            const float mid = (run.from + run.to) * 0.5f;
            GameObject& rack = addBlock(w, root, numbered("Rack", n), Vec3(mid, height * 0.5f, z),
                                        Vec3(length, height, 1.2f), kRackShadow);
            for (float x = run.from; x <= run.to + 0.01f; x += 2.5f)
                addDecor(w, rack, "Upright", Vec3(x, height * 0.5f + 0.05f, z), Vec3(0.12f, height + 0.1f, 1.34f),
                         kRackBlue);
            for (float y : {0.15f, 1.6f, 3.05f, 4.5f})
                addDecor(w, rack, "Beam", Vec3(mid, y, z), Vec3(length, 0.15f, 1.3f), kBeamOrange);
            // Cartons on every shelf, with a gap here and there that differs from rack to rack.
            int slot = 0;
            for (float y : {0.7f, 2.15f, 3.6f})
                for (float x = run.from + 0.9f; x < run.to - 0.5f; x += 1.25f, ++slot)
                    if ((slot + n) % 5 != 2)
                        addDecor(w, rack, "Carton", Vec3(x, y, z), Vec3(1.05f, 0.95f, 1.28f), kCarton);
            ++n;
        }
}

void buildContainersAndCrates(World& w, GameObject& root) {
    struct Box { Vec3 centre; Vec3 size; float yaw; Vec4 color; };
    const Vec3 along(6, 2.6f, 2.5f), across(2.5f, 2.6f, 6);
    const Box containers[] = {
        {{30, 1.3f, -14}, along, 0, kContainerRust},  {{30, 3.9f, -14}, along, 0, kContainerBlue},
        {{40, 1.3f, -6}, across, 0, kContainerGreen}, {{24, 1.3f, 2}, along, 0, kContainerBlue},
        {{40, 1.3f, 12}, across, 0, kContainerRust},  {{40, 3.9f, 12}, across, 0, kContainerGreen},
        {{18, 1.3f, 14}, along, 20, kContainerGreen}, {{-20, 1.3f, -26}, along, 0, kContainerBlue},
        {{14, 1.3f, -18}, across, 0, kContainerRust}, {{-12, 1.3f, 2}, across, 0, kContainerGreen},
        {{32, 1.3f, -26}, along, 0, kContainerGreen}, {{28, 1.3f, 20}, across, 0, kContainerBlue},
    };
    int n = 0;
    for (const Box& c : containers) {
        GameObject& box = addBlock(w, root, numbered("Container", n++), c.centre, c.size, c.color, c.yaw);
        // Ribs along its long sides, a little proud of them.
        const bool longX = c.size.x > c.size.z;
        for (float t = -2.5f; t <= 2.51f; t += 1.0f) {
            GameObject& rib = addDecor(w, box, "Rib", c.centre, longX ? Vec3(0.08f, 2.5f, 2.56f) : Vec3(2.56f, 2.5f, 0.08f),
                                       c.color * Vec4(0.8f, 0.8f, 0.8f, 1.0f));
            rib.transform().setPosition(box.transform().position() +
                                        box.transform().rotation() * (longX ? Vec3(t, 0, 0) : Vec3(0, 0, t)));
            rib.transform().setRotation(box.transform().rotation());
        }
    }

    // The site office in the middle of the hall: two cabins with a gap between, one more on top.
    const Vec4 kCabin{0.85f, 0.83f, 0.76f, 1.0f};
    const Vec3 cabin(8, 2.8f, 3);
    for (const Vec3& at : {Vec3(-6, 1.4f, -8), Vec3(6, 1.4f, -8), Vec3(6, 4.2f, -8)}) {
        GameObject& c = addBlock(w, root, numbered("Cabin", n++), at, cabin, kCabin);
        addDecor(w, c, "Window", at + Vec3(0, 0.3f, -1.52f), Vec3(5, 0.9f, 0.05f), kRackShadow);
        addDecor(w, c, "Band", at + Vec3(0, -1.2f, 0), cabin * Vec3(1, 0, 1) + Vec3(0.06f, 0.4f, 0.06f), kBeamOrange);
    }

    // Stacks of crates, so many high, about the middle and the front of the hall.
    struct Stack { float x, z; int high; };
    const Stack stacks[] = {{10, -10, 2}, {11.2f, -10, 1}, {10, -11.2f, 1}, {-8, -6, 2}, {-9.2f, -6, 2},
                            {10, 6, 3},   {11.2f, 6, 1},   {-16, -18, 2}, {-16, -16.8f, 1}, {20, -22, 1},
                            {21.2f, -22, 2}, {-5, 12, 2},  {-16, 4, 1},   {-17.2f, 4, 2}, {8, -26, 1},
                            // In the back aisle and the side aisles, so that none is one long lane.
                            {-30, 29.5f, 2}, {-30, 30.7f, 2}, {-8, 30.6f, 3}, {-6.8f, 30.6f, 1}, {10, 28.6f, 2},
                            {11.2f, 28.6f, 1}, {32, 30.4f, 2}, {32, 29.2f, 1}, {-46.6f, -16, 2}, {-45.4f, -16, 1},
                            {-46.6f, 14, 2}, {46.6f, 18, 2}, {45.4f, 18, 1}, {46.6f, -16, 2}, {46.6f, -17.2f, 1}};
    n = 0;
    for (const Stack& s : stacks)
        for (int level = 0; level < s.high; ++level)
            addBlock(w, root, numbered("Crate", n++), Vec3(s.x, 0.6f + 1.2f * static_cast<float>(level), s.z), Vec3(1.2f),
                     kCrate);
}

std::vector<Vec3> buildWalkway(World& w, GameObject& root) {
    // The deck runs along the back of the hall (x -34 to 34, z 22 to 27) with an aisle behind it.
    const float top = kArenaWalkwayHeight;
    addBlock(w, root, "WalkwayDeck", Vec3(0, top - 0.2f, 24.5f), Vec3(68, 0.4f, 5), kSteel);
    int n = 0;
    for (float x : {-30.0f, -18.0f, -6.0f, 6.0f, 18.0f, 30.0f})
        for (float z : {22.3f, 26.7f})
            addBlock(w, root, numbered("WalkwayLeg", n++), Vec3(x, (top - 0.4f) * 0.5f, z), Vec3(0.4f, top - 0.4f, 0.4f),
                     kSteel);

    // Ramps up to both ends from the side aisles, and one from the hall's middle up to its front edge.
    addFilledRamp(w, root, "WalkwayRampWest", Vec3(-46, 0, 24.5f), 4, 12, top, 90.0f);
    addFilledRamp(w, root, "WalkwayRampEast", Vec3(46, 0, 24.5f), 4, 12, top, -90.0f);
    addFilledRamp(w, root, "WalkwayRampMiddle", Vec3(0, 0, 6), 3, 16, top, 0.0f);

    // Railings, open where the middle ramp meets the deck and where the ladders come up its back edge.
    addRailing(w, root, "RailFrontWest", top, Vec3(-34, 0, 22.05f), Vec3(-1.5f, 0, 22.05f), kSafetyYellow);
    addRailing(w, root, "RailFrontEast", top, Vec3(1.5f, 0, 22.05f), Vec3(34, 0, 22.05f), kSafetyYellow);
    addRailing(w, root, "RailBackWest", top, Vec3(-34, 0, 26.95f), Vec3(-20.6f, 0, 26.95f), kSafetyYellow);
    addRailing(w, root, "RailBackMiddle", top, Vec3(-19.4f, 0, 26.95f), Vec3(19.4f, 0, 26.95f), kSafetyYellow);
    addRailing(w, root, "RailBackEast", top, Vec3(20.6f, 0, 26.95f), Vec3(34, 0, 26.95f), kSafetyYellow);

    // Ladders up the deck's back edge from the aisle behind it.
    const std::vector<Vec3> feet = {Vec3(-20, 0, 27.4f), Vec3(20, 0, 27.4f)};
    n = 0;
    for (Vec3 foot : feet) addLadderLook(w, root, numbered("LadderLook", n++), foot, top, kSafetyYellow);
    return feet;
}

}  // namespace scenes::arena
