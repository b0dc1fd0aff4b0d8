// The second map's layout. The streets cross at the origin: one runs north-south along x = 0, the
// other east-west along z = 0, each 16 m wide between the kerbs of the four blocks.
#include "scenes/Map2Layout.h"

#include <string>

#include "scenes/BombTemplate.h"
#include "scenes/LevelGeometry.h"
#include "scenes/MapMarkers.h"

namespace scenes {

using namespace platform;

namespace {

const Vec4 kAsphalt{0.27f, 0.28f, 0.3f, 1.0f};
const Vec4 kPavement{0.62f, 0.62f, 0.6f, 1.0f};
const Vec4 kMarking{0.92f, 0.92f, 0.88f, 1.0f};
const Vec4 kBrick{0.58f, 0.27f, 0.2f, 1.0f};
const Vec4 kDarkBrick{0.4f, 0.2f, 0.17f, 1.0f};
const Vec4 kPlaster{0.86f, 0.79f, 0.62f, 1.0f};
const Vec4 kPaleBlue{0.66f, 0.74f, 0.8f, 1.0f};
const Vec4 kConcrete{0.55f, 0.55f, 0.56f, 1.0f};
const Vec4 kStone{0.75f, 0.72f, 0.66f, 1.0f};
const Vec4 kBench{0.45f, 0.3f, 0.18f, 1.0f};
const Vec4 kGlass{0.5f, 0.7f, 0.75f, 0.55f};

constexpr float kKerb = 0.15f;  // the pavements stand this high above the road

struct Box { const char* name; Vec3 centre; Vec3 size; Vec4 color; };

void addBoxes(World& w, GameObject& parent, std::initializer_list<Box> boxes) {
    for (const Box& b : boxes) addBlock(w, parent, b.name, b.centre, b.size, b.color);
}

// The road, the four blocks' pavements and the row of far buildings that closes the map (100 m square).
void streets(World& w, GameObject& root) {
    addBlock(w, root, "Asphalt", Vec3(0, -0.5f, 0), Vec3(104, 1, 104), kAsphalt);
    const float c = 29.0f, side = 42.0f;
    addBoxes(w, root, {{"PavementNE", {c, kKerb / 2, c}, {side, kKerb, side}, kPavement},
                       {"PavementNW", {-c, kKerb / 2, c}, {side, kKerb, side}, kPavement},
                       {"PavementSW", {-c, kKerb / 2, -c}, {side, kKerb, side}, kPavement},
                       {"PavementSE", {c, kKerb / 2, -c}, {side, kKerb, side}, kPavement}});
    addBoxes(w, root, {{"FarNorth", {0, 6, 50}, {104, 12, 2}, kDarkBrick},
                       {"FarSouth", {0, 6, -50}, {104, 12, 2}, kDarkBrick},
                       {"FarEast", {50, 6, 0}, {2, 12, 100}, kDarkBrick},
                       {"FarWest", {-50, 6, 0}, {2, 12, 100}, kDarkBrick}});
    // Zebra crossings on the four sides of the crossroads and the dashed centre lines.
    int n = 0;
    for (int stripe = -3; stripe <= 3; ++stripe) {
        const float across = stripe * 2.0f;
        addBlock(w, root, "Zebra" + std::to_string(n++), Vec3(across, 0.01f, 10), Vec3(1, 0.02f, 3), kMarking);
        addBlock(w, root, "Zebra" + std::to_string(n++), Vec3(across, 0.01f, -10), Vec3(1, 0.02f, 3), kMarking);
        addBlock(w, root, "Zebra" + std::to_string(n++), Vec3(10, 0.01f, across), Vec3(3, 0.02f, 1), kMarking);
        addBlock(w, root, "Zebra" + std::to_string(n++), Vec3(-10, 0.01f, across), Vec3(3, 0.02f, 1), kMarking);
    }
    n = 0;
    for (float along = 16; along <= 44; along += 7) {
        addBlock(w, root, "Dash" + std::to_string(n++), Vec3(0, 0.01f, along), Vec3(0.25f, 0.02f, 3), kMarking);
        addBlock(w, root, "Dash" + std::to_string(n++), Vec3(0, 0.01f, -along), Vec3(0.25f, 0.02f, 3), kMarking);
        addBlock(w, root, "Dash" + std::to_string(n++), Vec3(along, 0.01f, 0), Vec3(3, 0.02f, 0.25f), kMarking);
        addBlock(w, root, "Dash" + std::to_string(n++), Vec3(-along, 0.01f, 0), Vec3(3, 0.02f, 0.25f), kMarking);
    }
}

// North-east: an apartment block standing on pillars, its ground floor open to walk through, a
// tower and a corner shop behind it.
void northEastBlock(World& w, GameObject& root) {
    addBlock(w, root, "Apartment", Vec3(21, 7.75f, 21), Vec3(18, 8.5f, 18), kPlaster);
    int n = 0;
    for (float x : {12.6f, 21.0f, 29.4f})
        for (float z : {12.6f, 29.4f})
            addBlock(w, root, "PillarOfApartment" + std::to_string(n++), Vec3(x, 1.75f, z), Vec3(0.8f, 3.5f, 0.8f), kConcrete);
    addBoxes(w, root, {{"Tower", {41, 7, 41}, {14, 14, 14}, kBrick},
                       {"CornerShop", {42, 3, 18}, {12, 6, 12}, kPaleBlue},
                       {"ShopWindow", {35.9f, 1.6f, 18}, {0.2f, 1.8f, 8}, kGlass}});
}

// North-west: a terrace of houses along the east-west street with an archway through it to a
// walled yard, which also opens onto the north-south street by a gate; a workshop at its back.
void northWestBlock(World& w, GameObject& root) {
    addBoxes(w, root, {{"TerraceWest", {-39, 4.5f, 16}, {14, 9, 8}, kBrick},
                       {"TerraceEast", {-20, 4.5f, 16}, {16, 9, 8}, kPlaster},
                       {"Archway", {-30, 6.25f, 16}, {4, 5.5f, 8}, kBrick},
                       {"YardWallNorth", {-29, 1.5f, 46}, {34, 3, 0.5f}, kDarkBrick},
                       {"YardWallWest", {-46, 1.5f, 33}, {0.5f, 3, 26}, kDarkBrick},
                       {"YardGateNorth", {-12, 1.5f, 40}, {0.5f, 3, 12}, kDarkBrick},
                       {"YardGateSouth", {-12, 1.5f, 24}, {0.5f, 3, 8}, kDarkBrick},
                       {"Workshop", {-40, 2.75f, 42}, {8, 5.5f, 6}, kConcrete}});
    const Vec3 crates[] = {{-24, 0.75f, 28}, {-22.8f, 0.75f, 28.4f}, {-34, 0.75f, 36}, {-18, 0.75f, 43}};
    int n = 0;
    for (Vec3 c : crates) addBlock(w, root, "YardCrate" + std::to_string(n++), c, Vec3(1.2f), kBench);
}

// South-west: a small square with a fountain, benches and a kiosk, closed by houses, and a raised
// terrace reached by a ramp (or the ladder at its front).
void southWestBlock(World& w, GameObject& root) {
    addBoxes(w, root, {{"FountainBasin", {-22, kKerb + 0.175f, -22}, {5, 0.35f, 5}, kStone},
                       {"Statue", {-22, 2, -22}, {1, 3, 1}, kStone},
                       {"Bench0", {-22, 0.4f, -15}, {3, 0.5f, 0.7f}, kBench},
                       {"Bench1", {-22, 0.4f, -29}, {3, 0.5f, 0.7f}, kBench},
                       {"Bench2", {-15, 0.4f, -22}, {0.7f, 0.5f, 3}, kBench},
                       {"Kiosk", {-30, 1.4f, -14}, {2.2f, 2.8f, 2.2f}, kPaleBlue},
                       {"CornerHouse", {-42, 4, -20}, {12, 8, 20}, kPlaster},
                       {"RowHouses", {-20, 4.5f, -44}, {20, 9, 8}, kBrick},
                       {"SquareTerrace", {-39, 2, -44}, {18, 4, 8}, kStone}});
    addRamp(w, root, "SquareTerraceRamp", Vec3(-33, kKerb, -30), 3, 10, 4 - kKerb, kStone, 180.0f);
}

// South-east: a parking deck with its ramp, an office block, a garage whose roof is the deck's
// west end, and the bus stop on the east-west street.
void southEastBlock(World& w, GameObject& root) {
    addBoxes(w, root, {{"ParkingDeck", {32, 2, -36}, {24, 4, 16}, kConcrete},
                       {"Office", {42, 5, -17}, {12, 10, 10}, kPaleBlue},
                       {"Garage", {16, 2, -38}, {8, 4, 16}, kBrick},
                       {"BusStopRoof", {22, 2.6f, -11}, {6, 0.2f, 0.9f}, kConcrete},
                       {"BusStopBack", {22, 1.35f, -11.4f}, {6, 2.4f, 0.1f}, kGlass},
                       {"BusStopBench", {22, 0.4f, -11}, {4, 0.5f, 0.6f}, kBench}});
    addRamp(w, root, "ParkingDeckRamp", Vec3(24, kKerb, -18), 4, 10, 4 - kKerb, kConcrete, 180.0f);
}

// Cars parked along the kerbs and a street lamp on each corner: cover on the open road.
void streetFurniture(World& w, GameObject& root) {
    const Vec4 paint[] = {{0.75f, 0.72f, 0.2f, 1.0f}, {0.8f, 0.8f, 0.82f, 1.0f}, {0.15f, 0.15f, 0.17f, 1.0f},
                          {0.55f, 0.1f, 0.1f, 1.0f}};
    struct Car { Vec3 at; bool alongZ; };  // at: the car's centre on the road
    const Car cars[] = {{{6, 0.7f, 24}, true},  {{-6, 0.7f, 34}, true},  {{6, 0.7f, -30}, true},
                        {{-6, 0.7f, -22}, true}, {{30, 0.7f, 6}, false}, {{-34, 0.7f, -6}, false},
                        {{40, 0.7f, -6}, false}};
    int n = 0;
    for (const Car& c : cars) {
        // The body and a narrower cabin on it: nothing on top wide enough to stand on.
        const Vec3 body = c.alongZ ? Vec3(1.8f, 0.8f, 4.2f) : Vec3(4.2f, 0.8f, 1.8f);
        const Vec3 cabin = c.alongZ ? Vec3(1.6f, 0.6f, 2.2f) : Vec3(2.2f, 0.6f, 1.6f);
        const std::string name = "ParkedCar" + std::to_string(n);
        addBlock(w, root, name, Vec3(c.at.x, 0.4f, c.at.z), body, paint[n % 4]);
        addBlock(w, root, name + "Cabin", Vec3(c.at.x, 1.1f, c.at.z), cabin, paint[n % 4]);
        ++n;
    }
    n = 0;
    for (Vec3 at : {Vec3(9, 2.5f, 9), Vec3(-9, 2.5f, 9), Vec3(-9, 2.5f, -9), Vec3(9, 2.5f, -9)})
        addBlock(w, root, "StreetLamp" + std::to_string(n++), at, Vec3(0.2f, 5, 0.2f), kDarkBrick);
}

}  // namespace

MapLayout buildMap2Layout(World& w) {
    MapLayout m;
    GameObject& root = w.createObject("Map2");
    m.root = &root;
    streets(w, root);
    northEastBlock(w, root);
    northWestBlock(w, root);
    southWestBlock(w, root);
    southEastBlock(w, root);
    streetFurniture(w, root);
    // Ladders up the fronts of the square's terrace and of the parking deck.
    m.ladderFeet = {Vec3(-45, kKerb, -39.6f), Vec3(40, kKerb, -27.6f)};
    m.ladderHeight = 4.0f;

    // Where the player begins: the south end of the north-south street, facing the crossroads.
    const Vec3 startAt[] = {{0, 0.1f, -40}, {-4, 0.1f, -42}, {4, 0.1f, -42}};

    // Enemy spawning places on the spawning-point layer: in the buildings' open floors, the yard,
    // the square, on the deck and at the far ends of the streets.
    const Vec3 spawnAt[] = {{21, 0.25f, 21},   {28, 0.25f, 44},  {44, 0.25f, 29},  {-30, 0.25f, 30},
                            {-20, 0.25f, 40},  {-40, 0.25f, 28}, {-16, 0.25f, -18}, {-12, 0.25f, -32},
                            {30, 0.25f, -22},  {47, 0.25f, -36}, {0, 0.1f, 44},    {44, 0.1f, 0},
                            {-44, 0.1f, 0},    {32, 4.1f, -36},  {10, 0.25f, 36}};

    // Bomb places, each with its defusal: under the apartments, in the yard, on the square, up on the
    // deck and the terrace, behind the tower, up the north street and along the deck's back.
    const Vec3 bombAt[] = {{21, 0.65f, 16}, {-36, 0.65f, 34}, {-16, 0.65f, -14}, {32, 4.5f, -36},
                           {-41, 4.5f, -44}, {40, 0.65f, 29}, {0, 0.5f, 30},    {32, 0.65f, -46.5f}};
    addMarkers(w, m, {startAt, spawnAt, bombAt});
    return m;
}

}  // namespace scenes
