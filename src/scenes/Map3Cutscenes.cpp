// The third map's bootstrap and cutscenes.
#include "scenes/Map3Cutscenes.h"

#include <string>

#include "scenes/LevelGeometry.h"
#include "scenes/Map1Cutscenes.h"

namespace scenes {

using namespace platform;

namespace {

// The neighbouring works beyond the fence, stacks and tanks that only the intro's wide shots see.
GameObject& neighbouringWorks(World& w) {
    GameObject& root = w.createObject("NeighbouringWorks");
    const Vec4 rust{0.45f, 0.24f, 0.12f, 1.0f}, steel{0.3f, 0.32f, 0.35f, 1.0f};
    int n = 0;
    // Six x positions on two sides give twelve stack-and-tank pairs.
    for (float x = -60.0f; x <= 60.0f; x += 24.0f)
        for (float z : {-64.0f, 64.0f}) {
            // Heights cycle through 18, 34 and 26: n = 1 gives 5 % 3 = 2, so 18 + 16 = 34.
            const float height = 18.0f + static_cast<float>((n * 5) % 3) * 8.0f;
            // Half the height as the centre keeps each base at y 0. The south side always gets an
            // even n, so its stacks are steel and its tanks rust; the north side is the reverse.
            addDecor(w, root, "Stack" + std::to_string(n), Vec3(x, height * 0.5f, z), Vec3(3.0f, height, 3.0f),
                     n % 2 ? rust : steel, Shape::Cylinder);
            addDecor(w, root, "FarTank" + std::to_string(n), Vec3(x + 10.0f, 5.0f, z), Vec3(12.0f, 10.0f, 12.0f),
                     n % 2 ? steel : rust, Shape::Cylinder);
            ++n;
        }
    return root;
}

}  // namespace

void buildMap3Cutscenes(World& w, const MapLayout& map) {
    static const ShotFlight first[] = {{{0, 35, -80}, {0, 25, -55}, {0, 0, 0}},
                                   {{-20, 10, -20}, {-18, 12, 14}, {-35, 6, 16}},
                                   {{10, 12, -28}, {3, 3, -34}, {0, 1.5f, -40}}};
    static const ShotFlight second[] = {{{-30, 12, 44}, {30, 10, 44}, {10, 4, 32}}, {{30, 14, 30}, {28, 10, 6}, {8, 8, 18}}};
    // All three shots share x 8, z 18, the centre of the layout's crane pad, so moving the pad
    // means changing them too.
    static const ShotFlight boss[] = {{{8, 22, -10}, {8, 16, 4}, {8, 0, 18}},
                                  {{-6, 3, 12}, {-2, 2.2f, 15}, {8, 1.5f, 18}},
                                  {{22, 2, 12}, {18, 1.8f, 15}, {8, 1.6f, 18}}};
    // The backdrop goes in as a function, not as a built object, so the shared builder decides
    // when it is created.
    buildMapCutscenes(w, map, {first, second, boss, Vec3(-10.0f, 24.0f, 40.0f), {}, 0.0f, neighbouringWorks});
}

}  // namespace scenes
