// The research campus's structures.
#include "scenes/Map4Structures.h"

#include <string>

#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/LevelGeometry.h"
#include "scenes/Map4Layout.h"

namespace scenes::map4 {

using namespace platform;

namespace {

const Vec4 kPaving{0.78f, 0.8f, 0.82f, 1.0f};
const Vec4 kPanelWhite{0.92f, 0.93f, 0.94f, 1.0f};
const Vec4 kPaleGrey{0.7f, 0.73f, 0.76f, 1.0f};
const Vec4 kTeal{0.1f, 0.58f, 0.58f, 1.0f};
const Vec4 kPaleTeal{0.58f, 0.8f, 0.78f, 1.0f};
const Vec4 kWarningOrange{0.96f, 0.48f, 0.1f, 1.0f};
const Vec4 kGlass{0.68f, 0.84f, 0.95f, 1.0f};
const Vec4 kRackGrey{0.22f, 0.24f, 0.28f, 1.0f};
const Vec4 kPadGrey{0.36f, 0.38f, 0.42f, 1.0f};

// A solid round building: drawn as a cylinder, solid as four crossed bars whose outline keeps
// within a few centimetres of its round face.
GameObject& addRound(World& w, GameObject& root, std::string name, Vec3 centre, float diameter, float height,
                     Vec4 color) {
    const Vec3 bar(diameter * 0.924f, height, diameter * 0.383f);
    GameObject& body = addBlock(w, root, name, centre, bar, color);
    auto* shape = body.getComponent<ShapeRenderer>();
    shape->shape = Shape::Cylinder;
    shape->size = Vec3(diameter, height, diameter);
    for (float yaw : {45.0f, 90.0f, 135.0f}) {
        GameObject& part = w.createObject(name + "Bar", &body.transform());
        part.transform().setPosition(centre);
        part.transform().setRotation(math::quatFromEuler(Vec3(0.0f, yaw, 0.0f)));
        part.addComponent<BoxCollider>().setSize(bar);
    }
    return body;
}

// A band of paint round a block's faces, a little proud of them.
void addBand(World& w, GameObject& root, std::string name, Vec3 centre, Vec3 size, Vec4 color) {
    addDecor(w, root, std::move(name), centre, size + Vec3(0.06f, 0.0f, 0.06f), color);
}

}  // namespace

void buildCampusGrounds(World& w, GameObject& root) {
    // A 72 by 120 m campus behind a white panel wall with a teal band.
    addBlock(w, root, "Paving", Vec3(0, -0.5f, 0), Vec3(84, 1, 132), kPaving);
    struct Wall { const char* name; Vec3 centre; Vec3 size; };
    const Wall walls[] = {{"WallNorth", {0, 2.25f, 60}, {72, 4.5f, 1}},
                          {"WallSouthWest", {-21, 2.25f, -60}, {30, 4.5f, 1}},
                          {"WallSouthEast", {21, 2.25f, -60}, {30, 4.5f, 1}},
                          {"WallEast", {36, 2.25f, 0}, {1, 4.5f, 120}},
                          {"WallWest", {-36, 2.25f, 0}, {1, 4.5f, 120}}};
    for (const Wall& wall : walls) {
        addBlock(w, root, wall.name, wall.centre, wall.size, kPanelWhite);
        addBand(w, root, std::string(wall.name) + "Band", wall.centre + Vec3(0, 1.3f, 0),
                Vec3(wall.size.x, 0.5f, wall.size.z), kTeal);
    }
    // The gate: a closed barrier between two posts and the guard booth beside it.
    addBlock(w, root, "GatePostWest", Vec3(-6, 2.5f, -60), Vec3(1.2f, 5, 1.2f), kPaleGrey);
    addBlock(w, root, "GatePostEast", Vec3(6, 2.5f, -60), Vec3(1.2f, 5, 1.2f), kPaleGrey);
    addBlock(w, root, "GateBarrier", Vec3(0, 1.1f, -60), Vec3(11, 0.3f, 0.3f), kWarningOrange);
    addBlock(w, root, "GateWallBehind", Vec3(0, 2.25f, -61.5f), Vec3(12, 4.5f, 1), kPaleGrey);
    addBlock(w, root, "GuardBooth", Vec3(-10, 1.5f, -56), Vec3(4, 3, 3), kPanelWhite);
    addDecor(w, root, "GuardBoothWindow", Vec3(-10, 1.9f, -54.47f), Vec3(3, 1, 0.05f), kGlass);
    // Teal paths: from the gate up the middle to the north wall, and across the plaza.
    addDecor(w, root, "PathNorth", Vec3(0, 0.02f, -2), Vec3(4, 0.02f, 112), kPaleTeal);
    addDecor(w, root, "PathAcross", Vec3(0, 0.02f, 0), Vec3(60, 0.02f, 4), kPaleTeal);
    addDecor(w, root, "GateLine", Vec3(0, 0.03f, -57), Vec3(12, 0.02f, 0.5f), kWarningOrange);
    // The plaza's round pool with a glass column at its heart.
    addRound(w, root, "Pool", Vec3(0, 0.3f, 0), 6.0f, 0.6f, kPaleGrey);
    addDecor(w, root, "PoolWater", Vec3(0, 0.62f, 0), Vec3(5.4f, 0.04f, 5.4f), kTeal, Shape::Cylinder);
    addDecor(w, root, "GlassColumn", Vec3(0, 2.5f, 0), Vec3(1, 4, 1), kGlass, Shape::Cylinder);
    // Parking bays by the gate, marked out in white.
    for (int i = 0; i < 5; ++i)
        addDecor(w, root, numbered("ParkingLine", i), Vec3(10.0f + 5.0f * static_cast<float>(i), 0.03f, -50),
                 Vec3(0.15f, 0.02f, 5), kPanelWhite);
}

void buildDomeLab(World& w, GameObject& root) {
    // The laboratory's round hall in the north-west, white under a pale dome with a teal ring.
    const Vec3 at(-16, 0, 32);
    GameObject& drum = addRound(w, root, "DomeLab", at + Vec3(0, 2.5f, 0), 17.0f, 5.0f, kPanelWhite);
    addDecor(w, drum, "Dome", at + Vec3(0, 5, 0), Vec3(16.4f, 11, 16.4f), kPaleGrey, Shape::Sphere);
    addDecor(w, drum, "DomeRing", at + Vec3(0, 4.8f, 0), Vec3(17.3f, 0.5f, 17.3f), kTeal, Shape::Cylinder);
    addDecor(w, drum, "DomeSlit", at + Vec3(0, 5, 0), Vec3(1.4f, 11.1f, 16.6f), kRackGrey, Shape::Sphere);
    addDecor(w, drum, "DomeDoor", at + Vec3(0, 1.4f, -7.66f), Vec3(3, 2.8f, 0.2f), kTeal);
    addDecor(w, drum, "DomeDoorWarning", at + Vec3(0, 3.0f, -7.7f), Vec3(3.6f, 0.3f, 0.2f), kWarningOrange);
}

void buildBayBuilding(World& w, GameObject& root) {
    // A long building along the east side (x 16 to 32, z -30 to 30) under one flat roof: six bays
    // open to the west, and behind them a corridor reached from both ends and by a door in each bay.
    const float top = 4.0f;
    addBlock(w, root, "BayRoof", Vec3(24, top + 0.2f, 0), Vec3(16, 0.4f, 60), kPanelWhite);
    addBand(w, root, "BayRoofFascia", Vec3(24, top + 0.2f, 0), Vec3(16, 0.45f, 60), kTeal);
    addBlock(w, root, "BayBackWall", Vec3(31.75f, top * 0.5f, 0), Vec3(0.5f, top, 60), kPaleGrey);
    int n = 0;
    for (int i = 0; i <= 6; ++i) {
        const float z = -30.0f + 10.0f * static_cast<float>(i);
        addBlock(w, root, numbered("BayPartition", i), Vec3(21.75f, top * 0.5f, z), Vec3(11.5f, top, 0.5f),
                 kPanelWhite);
        addDecor(w, root, numbered("BayStripe", i), Vec3(16.0f, 2.0f, z), Vec3(0.1f, 4.0f, 0.56f), kWarningOrange);
    }
    // The corridor's wall, with a 2.4 m door in the middle of each bay.
    for (int i = 0; i <= 6; ++i) {
        const float from = i == 0 ? -30.0f : -30.0f + 10.0f * static_cast<float>(i) - 3.8f;
        const float to = i == 6 ? 30.0f : -30.0f + 10.0f * static_cast<float>(i) + 3.8f;
        addBlock(w, root, numbered("CorridorWall", n++), Vec3(27.25f, top * 0.5f, (from + to) * 0.5f),
                 Vec3(0.5f, top, to - from), kPaleGrey);
    }
    // A bench in each bay, and a specimen tank of glass in every other one.
    for (int i = 0; i < 6; ++i) {
        const float z = -25.0f + 10.0f * static_cast<float>(i);
        addBlock(w, root, numbered("LabBench", i), Vec3(24, 0.5f, z + 2.5f), Vec3(4, 1, 1.2f), kPanelWhite);
        addDecor(w, root, numbered("LabBenchTop", i), Vec3(24, 1.02f, z + 2.5f), Vec3(4.05f, 0.05f, 1.25f), kTeal);
        if (i % 2 == 0)
            addBlock(w, root, numbered("SpecimenTank", i), Vec3(25, 1.2f, z - 3), Vec3(2, 2.4f, 1.6f), kGlass);
    }
}

void buildServerHall(World& w, GameObject& root) {
    // A tall closed hall in the north-east (x 10 to 32, z 38 to 56), entered by a wide door in its
    // south wall and a narrow one in its west wall; inside, three rows of server racks.
    const float top = 6.0f;
    struct Wall { const char* name; Vec3 centre; Vec3 size; };
    const Wall walls[] = {{"HallWallNorth", {21, top * 0.5f, 55.7f}, {22, top, 0.6f}},
                          {"HallWallSouthWest", {14, top * 0.5f, 38.3f}, {8, top, 0.6f}},
                          {"HallWallSouthEast", {28, top * 0.5f, 38.3f}, {8, top, 0.6f}},
                          {"HallWallEast", {31.7f, top * 0.5f, 47}, {0.6f, top, 18}},
                          {"HallWallWestSouth", {10.3f, top * 0.5f, 41}, {0.6f, top, 6}},
                          {"HallWallWestNorth", {10.3f, top * 0.5f, 51.5f}, {0.6f, top, 9}}};
    for (const Wall& wall : walls) addBlock(w, root, wall.name, wall.centre, wall.size, kPaleGrey);
    addBlock(w, root, "HallRoof", Vec3(21, top + 0.2f, 47), Vec3(22, 0.4f, 18), kPanelWhite);
    addBlock(w, root, "HallLintel", Vec3(21, top - 0.75f, 38.3f), Vec3(6, 1.5f, 0.6f), kPaleGrey);
    addBand(w, root, "HallBand", Vec3(21, top - 1.0f, 47), Vec3(22, 0.6f, 18), kTeal);
    addDecor(w, root, "HallDoorWarning", Vec3(21, top - 1.6f, 37.9f), Vec3(6, 0.3f, 0.1f), kWarningOrange);
    int n = 0;
    for (float z : {42.0f, 46.0f, 50.0f})
        for (float x : {15.75f, 25.75f}) {
            addBlock(w, root, numbered("Rack", n), Vec3(x, 1.2f, z), Vec3(7.5f, 2.4f, 1), kRackGrey);
            addDecor(w, root, numbered("RackLights", n++), Vec3(x, 1.7f, z), Vec3(7.3f, 0.12f, 1.04f), kTeal);
        }
}

std::vector<Vec3> buildLandingPad(World& w, GameObject& root) {
    // A square pad raised in the south-west (x -27 to -13, z -39 to -25), a ramp up its east side and
    // two ladders on its north face.
    const float top = kMap4PadHeight;
    addBlock(w, root, "LandingPad", Vec3(-20, top * 0.5f, -32), Vec3(14, top, 14), kPaleGrey);
    addBand(w, root, "LandingPadEdge", Vec3(-20, top - 0.2f, -32), Vec3(14, 0.4f, 14), kWarningOrange);
    addDecor(w, root, "PadCircle", Vec3(-20, top + 0.01f, -32), Vec3(11, 0.02f, 11), kWarningOrange, Shape::Cylinder);
    addDecor(w, root, "PadDisc", Vec3(-20, top + 0.02f, -32), Vec3(10, 0.02f, 10), kPadGrey, Shape::Cylinder);
    addDecor(w, root, "PadLetterWest", Vec3(-21.6f, top + 0.03f, -32), Vec3(0.8f, 0.02f, 5), kPanelWhite);
    addDecor(w, root, "PadLetterEast", Vec3(-18.4f, top + 0.03f, -32), Vec3(0.8f, 0.02f, 5), kPanelWhite);
    addDecor(w, root, "PadLetterBar", Vec3(-20, top + 0.03f, -32), Vec3(2.4f, 0.02f, 0.8f), kPanelWhite);
    addRamp(w, root, "PadRamp", Vec3(-3, 0, -32), 3.5f, 10, top, kPaleGrey, -90.0f);
    addDecor(w, root, "PadRampStripe", Vec3(-8, top * 0.5f + 0.05f, -33.9f), Vec3(10.4f, 0.2f, 0.2f),
             kWarningOrange);
    // A mast with a warning light beside the pad.
    addBlock(w, root, "Mast", Vec3(-31, 6, -50), Vec3(0.6f, 12, 0.6f), kPanelWhite);
    addDecor(w, root, "MastLight", Vec3(-31, 12.3f, -50), Vec3(0.7f, 0.7f, 0.7f), kWarningOrange, Shape::Sphere);

    const std::vector<Vec3> feet = {Vec3(-24, 0, -24.6f), Vec3(-16, 0, -24.6f)};
    int n = 0;
    for (Vec3 foot : feet) addLadderLook(w, root, numbered("LadderLook", n++), foot, top, kTeal);
    return feet;
}

void buildGlassAtrium(World& w, GameObject& root) {
    // A glass pavilion south of the dome, and glass screens about the plaza for cover.
    addBlock(w, root, "Atrium", Vec3(-16, 1.75f, 8), Vec3(10, 3.5f, 6), kGlass);
    addDecor(w, root, "AtriumFrame", Vec3(-16, 3.55f, 8), Vec3(10.2f, 0.15f, 6.2f), kPanelWhite);
    for (float x : {-20.9f, -11.1f})
        addDecor(w, root, "AtriumPost", Vec3(x, 1.75f, 8), Vec3(0.25f, 3.5f, 6.2f), kPanelWhite);
    struct Screen { Vec3 centre; float yaw; };
    const Screen screens[] = {{{7, 1, 8}, 0},     {{-7, 1, -10}, 0},  {{9, 1, -16}, 30},
                              {{-8, 1, 22}, -20}, {{5, 1, 30}, 0},    {{-4, 1, -30}, 90}};
    int n = 0;
    for (const Screen& s : screens) addBlock(w, root, numbered("GlassScreen", n++), s.centre, Vec3(3, 2, 0.6f), kGlass, s.yaw);
}

void buildPlantAndAnnexes(World& w, GameObject& root) {
    // The lab annex along the west wall, with an alley behind it.
    addBlock(w, root, "LabAnnex", Vec3(-28, 2.5f, -3), Vec3(8, 5, 18), kPanelWhite);
    addBand(w, root, "LabAnnexBand", Vec3(-28, 4.2f, -3), Vec3(8, 0.4f, 18), kWarningOrange);
    addDecor(w, root, "LabAnnexWindows", Vec3(-23.97f, 2.6f, -3), Vec3(0.05f, 1.2f, 14), kGlass);
    // Generators in white with orange hazard bands.
    const Vec3 generators[] = {{-10, 1.1f, -26}, {-24, 1.1f, -48}, {-28, 1.1f, 44}, {-2, 1.1f, 46}};
    int n = 0;
    for (Vec3 at : generators) {
        addBlock(w, root, numbered("Generator", n), at, Vec3(3, 2.2f, 2), kPanelWhite);
        addBand(w, root, numbered("GeneratorBand", n++), at + Vec3(0, 0.6f, 0), Vec3(3, 0.3f, 2), kWarningOrange);
    }
    // The server hall's coolant tanks, teal.
    n = 0;
    for (float z : {44.0f, 50.0f}) {
        GameObject& tank = addBlock(w, root, numbered("CoolantTank", n++), Vec3(5, 1.5f, z), Vec3(2.5f, 3, 2.5f), kTeal);
        tank.getComponent<ShapeRenderer>()->shape = Shape::Cylinder;
    }
}

}  // namespace scenes::map4
