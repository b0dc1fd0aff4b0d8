// The works yard's structures.
#include "scenes/Map3Structures.h"

#include <string>

#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"
#include "scenes/LevelGeometry.h"
#include "scenes/Map3Layout.h"

namespace scenes::map3 {

using namespace platform;

namespace {

const Vec4 kConcrete{0.58f, 0.57f, 0.54f, 1.0f};
const Vec4 kDarkConcrete{0.44f, 0.43f, 0.41f, 1.0f};
const Vec4 kDarkSteel{0.2f, 0.22f, 0.25f, 1.0f};
const Vec4 kRust{0.52f, 0.26f, 0.12f, 1.0f};
const Vec4 kDeepRust{0.38f, 0.18f, 0.1f, 1.0f};
const Vec4 kSafetyYellow{0.92f, 0.74f, 0.08f, 1.0f};
const Vec4 kTankWhite{0.78f, 0.77f, 0.72f, 1.0f};
const Vec4 kContainerBlue{0.2f, 0.3f, 0.42f, 1.0f};
const Vec4 kSleeper{0.3f, 0.22f, 0.15f, 1.0f};

// A standing cylinder: drawn round, solid as its box.
GameObject& addTank(World& w, GameObject& root, std::string name, Vec3 centre, float diameter, float height,
                    Vec4 color) {
    GameObject& tank = addBlock(w, root, std::move(name), centre, Vec3(diameter, height, diameter), color);
    tank.getComponent<ShapeRenderer>()->shape = Shape::Cylinder;
    return tank;
}

// A pipe lying along x from `from` for `length`.
void addPipe(World& w, GameObject& root, std::string name, Vec3 from, float length, float diameter, Vec4 color) {
    GameObject& pipe = addBlock(w, root, std::move(name), from + Vec3(length * 0.5f, 0.0f, 0.0f),
                                Vec3(diameter, length, diameter), color);
    pipe.getComponent<ShapeRenderer>()->shape = Shape::Cylinder;
    pipe.transform().setRotation(math::quatFromEuler(Vec3(0.0f, 0.0f, 90.0f)));
}

}  // namespace

void buildYardGround(World& w, GameObject& root) {
    // A 110 by 100 m yard behind a dark steel fence.
    addBlock(w, root, "FloorYard", Vec3(0, -0.5f, 0), Vec3(120, 1, 110), kConcrete);
    addBlock(w, root, "FenceNorth", Vec3(0, 2.5f, 50), Vec3(110, 5, 1), kDarkSteel);
    addBlock(w, root, "FenceSouth", Vec3(0, 2.5f, -50), Vec3(110, 5, 1), kDarkSteel);
    addBlock(w, root, "FenceEast", Vec3(55, 2.5f, 0), Vec3(1, 5, 100), kDarkSteel);
    addBlock(w, root, "FenceWest", Vec3(-55, 2.5f, 0), Vec3(1, 5, 100), kDarkSteel);
    // Painted walkway from the south gate up the middle, and the hazard band round the crane.
    addDecor(w, root, "WalkwayLineWest", Vec3(-3, 0.02f, -10), Vec3(0.25f, 0.02f, 76), kSafetyYellow);
    addDecor(w, root, "WalkwayLineEast", Vec3(3, 0.02f, -10), Vec3(0.25f, 0.02f, 76), kSafetyYellow);
    addDecor(w, root, "GateBand", Vec3(0, 0.02f, -46), Vec3(20, 0.02f, 1.0f), kSafetyYellow);
    addDecor(w, root, "CranePad", Vec3(8, 0.015f, 18), Vec3(16, 0.02f, 12), kDarkConcrete);
}

void buildTankFarm(World& w, GameObject& root) {
    // Four tall storage tanks in the west, each with a painted band, and two small ones by the rack.
    const Vec3 tall[] = {{-42, 7, 24}, {-29, 7, 24}, {-42, 7, 8}, {-29, 7, 8}};
    int n = 0;
    for (Vec3 at : tall) {
        const Vec4 paint = n % 2 ? kRust : kTankWhite;
        GameObject& tank = addTank(w, root, numbered("Tank", n++), at, 9.0f, 14.0f, paint);
        addDecor(w, tank, "Band", at + Vec3(0, 3.0f, 0), Vec3(9.1f, 0.8f, 9.1f), kSafetyYellow, Shape::Cylinder);
    }
    addTank(w, root, "SmallTank0", Vec3(-44, 3, -10), 5.0f, 6.0f, kDeepRust);
    addTank(w, root, "SmallTank1", Vec3(-36, 3, -10), 5.0f, 6.0f, kRust);
    // The flare stack in the south-west corner.
    addTank(w, root, "FlareStack", Vec3(-46, 12, -40), 3.0f, 24.0f, kDeepRust);
}

void buildPipeRack(World& w, GameObject& root) {
    // Posts in two rows every 8 m, cross beams at 4 m and three pipes over them, high enough to walk
    // under.
    int n = 0;
    for (float x = -48.0f; x <= 24.0f; x += 8.0f) {
        for (float z : {-3.5f, -0.5f}) addBlock(w, root, numbered("RackPost", n++), Vec3(x, 2, z), Vec3(0.5f, 4, 0.5f), kDarkSteel);
        addBlock(w, root, numbered("RackBeam", n++), Vec3(x, 4.2f, -2), Vec3(0.4f, 0.4f, 3.5f), kSafetyYellow);
    }
    addPipe(w, root, "PipeNorth", Vec3(-50, 4.75f, -1), 78.0f, 0.6f, kRust);
    addPipe(w, root, "PipeMiddle", Vec3(-50, 4.85f, -2), 78.0f, 0.8f, kTankWhite);
    addPipe(w, root, "PipeSouth", Vec3(-50, 4.75f, -3), 78.0f, 0.6f, kDeepRust);
}

std::vector<Vec3> buildCatwalk(World& w, GameObject& root) {
    const float top = kMap3CatwalkHeight;
    // The main deck along the north fence (x -15 to 37, z 30 to 34) and its branch down the east side
    // (x 33 to 37, z 10 to 30).
    addBlock(w, root, "CatwalkDeck", Vec3(11, top - 0.2f, 32), Vec3(52, 0.4f, 4), kDarkSteel);
    addBlock(w, root, "CatwalkBranch", Vec3(35, top - 0.2f, 20), Vec3(4, 0.4f, 20), kDarkSteel);
    int n = 0;
    for (float x = -13.0f; x <= 33.0f; x += 10.0f)
        for (float z : {30.3f, 33.7f})
            addBlock(w, root, numbered("CatwalkLeg", n++), Vec3(x, (top - 0.4f) * 0.5f, z), Vec3(0.4f, top - 0.4f, 0.4f), kRust);
    for (float z : {14.0f, 22.0f})
        for (float x : {33.3f, 36.7f})
            addBlock(w, root, numbered("CatwalkLeg", n++), Vec3(x, (top - 0.4f) * 0.5f, z), Vec3(0.4f, top - 0.4f, 0.4f), kRust);

    // Ramps: from the west alley up to the deck's west end, from the yard's middle up to its south
    // edge, and from the east yard up the branch.
    addRamp(w, root, "CatwalkRampWest", Vec3(-31, 0, 32), 4, 16, top, kSafetyYellow, 90.0f);
    addRamp(w, root, "CatwalkRampMiddle", Vec3(-6, 0, 14), 3, 16, top, kSafetyYellow, 0.0f);
    addRamp(w, root, "CatwalkRampEast", Vec3(35, 0, -6), 4, 16, top, kSafetyYellow, 0.0f);

    // Railings, open where the middle ramp meets the deck and where the ladders come up its north
    // edge (at x 0 and 24).
    addRailing(w, root, "RailSouthWest", top, Vec3(-15, 0, 30.05f), Vec3(-7.5f, 0, 30.05f), kSafetyYellow);
    addRailing(w, root, "RailSouthEast", top, Vec3(-4.5f, 0, 30.05f), Vec3(33, 0, 30.05f), kSafetyYellow);
    addRailing(w, root, "RailNorthWest", top, Vec3(-15, 0, 33.95f), Vec3(-1, 0, 33.95f), kSafetyYellow);
    addRailing(w, root, "RailNorthMiddle", top, Vec3(1, 0, 33.95f), Vec3(23, 0, 33.95f), kSafetyYellow);
    addRailing(w, root, "RailNorthEast", top, Vec3(25, 0, 33.95f), Vec3(37, 0, 33.95f), kSafetyYellow);
    addRailing(w, root, "RailEast", top, Vec3(36.95f, 0, 10), Vec3(36.95f, 0, 34), kSafetyYellow);
    addRailing(w, root, "RailBranchWest", top, Vec3(33.05f, 0, 10), Vec3(33.05f, 0, 30), kSafetyYellow);

    // Ladders up the deck's north face from the alley behind it, drawn as two stiles and rungs.
    const std::vector<Vec3> feet = {Vec3(0, 0, 34.4f), Vec3(24, 0, 34.4f)};
    n = 0;
    for (Vec3 foot : feet) addLadderLook(w, root, numbered("LadderLook", n++), foot, top, kSafetyYellow);
    return feet;
}

void buildContainerYard(World& w, GameObject& root) {
    // The climbable block: three containers side by side, one more stacked on the back row, and a
    // yellow steel ramp up its west side.
    const float h = kMap3ContainerHeight;
    const Vec4 rows[] = {kRust, kContainerBlue, kSafetyYellow};
    for (int i = 0; i < 3; ++i)
        addBlock(w, root, numbered("BlockContainer", i), Vec3(25, h * 0.5f, -30 + 2.5f * static_cast<float>(i)),
                 Vec3(6, h, 2.5f), rows[i]);
    addBlock(w, root, "StackedContainer", Vec3(25, h * 1.5f, -30), Vec3(6, h, 2.5f), kDeepRust);
    addRamp(w, root, "ContainerRamp", Vec3(14, 0, -27.5f), 3, 8, h, kSafetyYellow, 90.0f);

    // Loose containers for cover, some stacked two high.
    struct Box { Vec3 centre; Vec3 size; float yaw; Vec4 color; };
    const Box cover[] = {
        {{40, 1.3f, -38}, {2.5f, h, 6}, 0, kContainerBlue}, {{40, 3.9f, -38}, {2.5f, h, 6}, 0, kRust},
        {{46, 1.3f, -28}, {2.5f, h, 6}, 0, kDeepRust},      {{38, 1.3f, -23}, {6, h, 2.5f}, 0, kContainerBlue},
        {{18, 1.3f, -42}, {6, h, 2.5f}, 0, kRust},          {{-13, 1.3f, 8}, {2.5f, h, 6}, 0, kContainerBlue},
        {{-14, 1.3f, 22}, {6, h, 2.5f}, 20, kRust},         {{22, 1.3f, 22}, {6, h, 2.5f}, 0, kDeepRust},
        {{22, 3.9f, 22}, {6, h, 2.5f}, 0, kContainerBlue},
    };
    int n = 0;
    for (const Box& b : cover) addBlock(w, root, numbered("Container", n++), b.centre, b.size, b.color, b.yaw);
}

void buildGantryCrane(World& w, GameObject& root) {
    // Four legs on the rails at x 2 and 14, two girders at 12 m and the trolley between them.
    int n = 0;
    for (float x : {2.0f, 14.0f})
        for (float z : {14.0f, 22.0f})
            addBlock(w, root, numbered("CraneLeg", n++), Vec3(x, 6, z), Vec3(1, 12, 1), kSafetyYellow);
    addBlock(w, root, "CraneGirderSouth", Vec3(8, 12.5f, 14), Vec3(14, 1, 1), kSafetyYellow);
    addBlock(w, root, "CraneGirderNorth", Vec3(8, 12.5f, 22), Vec3(14, 1, 1), kSafetyYellow);
    addBlock(w, root, "CraneTrolley", Vec3(8, 12.2f, 18), Vec3(2.5f, 1.5f, 9), kDarkSteel);
    addDecor(w, root, "CraneCable", Vec3(8, 8.5f, 18), Vec3(0.06f, 6, 0.06f), kDarkSteel);
    // The crane's base: the counterweight block and its machinery house.
    addBlock(w, root, "CraneBase", Vec3(8, 1.5f, 26), Vec3(5, 3, 3), kSafetyYellow);
    // The crane's rails run the yard's length.
    for (float x : {2.0f, 14.0f})
        addDecor(w, root, numbered("CraneRail", n++), Vec3(x, 0.06f, 0), Vec3(0.15f, 0.12f, 98), kDarkSteel);
}

void buildRailway(World& w, GameObject& root) {
    // A line across the yard at z -18 with its sleepers, and a tank wagon standing on it.
    for (float z : {-18.7f, -17.3f})
        addDecor(w, root, z < -18 ? "RailSouth" : "RailNorth", Vec3(0, 0.08f, z), Vec3(108, 0.12f, 0.12f), kDarkSteel);
    GameObject& sleepers = addPoint(w, root, "Sleepers", Vec3(0));
    int n = 0;
    for (float x = -52.0f; x <= 52.0f; x += 2.0f)
        addDecor(w, sleepers, numbered("Sleeper", n++), Vec3(x, 0.03f, -18), Vec3(0.3f, 0.06f, 2.4f), kSleeper);
    addBlock(w, root, "WagonChassis", Vec3(-10, 0.7f, -18), Vec3(11, 0.6f, 2.4f), kDarkSteel);
    addPipe(w, root, "WagonTank", Vec3(-15, 2.3f, -18), 10.0f, 2.6f, kTankWhite);
}

void buildWorksBuildings(World& w, GameObject& root) {
    addBlock(w, root, "ShedWorks", Vec3(-22, 3, -34), Vec3(16, 6, 10), kDarkConcrete);
    addDecor(w, root, "ShedDoor", Vec3(-22, 2, -28.95f), Vec3(5, 4, 0.05f), kSafetyYellow);
    addBlock(w, root, "ShedCompressor", Vec3(46, 3, 0), Vec3(10, 6, 12), kDarkSteel);
    addBlock(w, root, "ControlRoom", Vec3(-12, 2, -44), Vec3(8, 4, 6), kConcrete);
    addDecor(w, root, "ControlRoomStripe", Vec3(-12, 3.6f, -40.95f), Vec3(8, 0.4f, 0.05f), kSafetyYellow);
}

}  // namespace scenes::map3
