// The second map's cutscenes and placed levels.
#include "scenes/Map2Cutscenes.h"

#include <string>

#include "platform/core/ShapeRenderer.h"
#include "scenes/Map1Cutscenes.h"
#include "scenes/Map1PlacedLevels.h"

namespace scenes {

using namespace platform;

namespace {

// Tower blocks beyond the far buildings that only the intro's wide shots see.
GameObject& skyline(World& w) {
    GameObject& root = w.createObject("Skyline");
    const Vec4 shades[] = {{0.55f, 0.58f, 0.62f, 1.0f}, {0.62f, 0.55f, 0.5f, 1.0f}, {0.48f, 0.5f, 0.56f, 1.0f}};
    int n = 0;
    for (float along = -60.0f; along <= 60.0f; along += 20.0f)
        for (Vec3 side : {Vec3(1, 0, 0), Vec3(0, 0, 1)})
            for (float far : {-68.0f, 68.0f}) {
                const float height = 20.0f + static_cast<float>((n * 7) % 4) * 5.0f;
                GameObject& tower = w.createObject("SkylineTower" + std::to_string(n), &root.transform());
                tower.transform().setPosition(side * along + Vec3(side.z, 0, side.x) * far);
                auto& look = tower.addComponent<ShapeRenderer>();
                look.shape = Shape::Box;
                look.size = Vec3(12.0f, height, 12.0f);
                look.offset = Vec3(0.0f, height * 0.5f, 0.0f);
                look.color = shades[n % 3];
                ++n;
            }
    return root;
}

}  // namespace

void buildMap2Cutscenes(World& w, const MapLayout& map) {
    // Level 0 comes in high over the south end, runs along the east-west street and drops to the
    // player's start; level 1 passes over the yard and the parking deck; the boss walks down the
    // north street toward the crossroads.
    static const ShotFlight first[] = {{{0, 35, -80}, {0, 25, -55}, {0, 0, 0}},
                                   {{-45, 8, -3}, {-12, 6, -3}, {20, 2, 0}},
                                   {{8, 10, -28}, {2, 3, -36}, {0, 1.5f, -40}}};
    static const ShotFlight second[] = {{{-45, 18, 45}, {-15, 14, 48}, {-30, 2, 30}},
                                    {{45, 14, -45}, {45, 12, -10}, {32, 4, -36}}};
    static const ShotFlight boss[] = {{{0, 20, 10}, {0, 14, 25}, {0, 0, 44}},
                                  {{-6, 3, 32}, {-3, 2, 36}, {0, 1.5f, 44}},
                                  {{5, 2, 36}, {2, 1.8f, 40}, {0, 1.6f, 44}}};
    buildMapCutscenes(w, map, {first, second, boss, Vec3(0.0f, 24.0f, 20.0f), {}, 0.0f, skyline});
}

void buildMap2PlacedLevels(World& w, const MapLayout& map) {
    // The fights up the north street from the crossroads, the way out at the player's start, the
    // chief waiting by the bus stop.
    buildMapPlacedLevels(w, map, {{0.0f, 0.05f, 30.0f}, {0.0f, 0.0f, -6.0f}, {0.0f, 0.05f, -40.0f}, {16.0f, 0.25f, -14.0f}});
}

}  // namespace scenes
