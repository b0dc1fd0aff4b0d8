// The first level as it is drawn: a soldier ahead shows his uniform and his side's colour at the
// crosshair with the player's weapon in the lower right, robots and droids ahead show the enemy's
// red and their glowing eyes, a container throws the sun's shadow on the ground beside it, and a
// shot that lands on a soldier while the player is low on health shows the hit marker round the
// crosshair inside a red-edged screen. The real level is started as the direct start does and shot
// in a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../frontend/WindowTesting.h"
#include "app/WindowMain.h"
#include "frontend/Renderer3D.h"
#include "frontend/SceneView.h"
#include "frontend/Screenshot.h"
#include "levelplay/UIManagerScript.h"
#include "opponents/HealthScript.h"
#include "platform/effects/ScreenFeedback.h"
#include "platform/core/Camera.h"
#include "platform/core/MathUtil.h"
#include "platform/testing/TestWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PoseParameters.h"
#include "scenes/DroidTemplates.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"
#include "words/Tags.h"

namespace {

using namespace windowtesting;
using platform::Vec2;
using platform::Vec3;

struct Pose {
    Vec3 feet;
    float yaw;
};

// A failed test keeps its screenshot for a look.
struct KeepOnFailure {
    std::string path;
    ~KeepOnFailure() {
        if (!::testing::Test::HasFailure()) std::filesystem::remove(path);
    }
};

// Starts a solo level of the first map, holds the player at `pose` (looking level) and shoots frame 100, once the weapon is drawn;
// `onFrame` runs at each drawing with the world and the main camera's view.
frontend::Image shootLevel(const char* name, Pose pose, std::string& path,
                           const std::function<void(platform::World&, const frontend::SceneView&)>& onFrame) {
    platform::testing::TestWorld tw;
    scenes::registerAll(tw.world);
    scenes::makeRunObjects(tw.world);
    std::string error;
    app::WindowOptions o;
    o.scene = scenes::prepareDirectStart(tw.world, 0, 0, 2, error);  // a level without an intro
    o.screenshotPath = shotPath(name);
    o.screenshotFrame = 100;
    o.overlays.push_back([&](frontend::Canvas2D&, platform::World& w) {
        if (platform::GameObject* player = w.findWithTag(words::kPlayerTag)) {
            player->transform().setPosition(pose.feet);
            player->transform().setRotation(platform::math::quatFromEuler(Vec3(0.0f, pose.yaw, 0.0f)));
        }
        if (const platform::Camera* camera = w.mainCamera())
            const_cast<platform::Camera*>(camera)->transform().setLocalRotation(platform::Quat(1, 0, 0, 0));
        onFrame(w, frontend::sceneViewOf(w, {o.width, o.height}));
    });
    path = o.screenshotPath;
    frontend::Image img;
    EXPECT_EQ(app::runWindow(tw.world, o), 0);
    EXPECT_TRUE(frontend::readPng(o.screenshotPath, img, error)) << error;
    return img;
}

float brightness(glm::u8vec3 p) { return float(p.x) + float(p.y) + float(p.z); }

TEST(LookWindowTest, ASoldierAheadShowsHisColoursAtTheCrosshairAndTheWeaponIsHeldLowerRight) {
    WINDOW_TEST_START();
    const Pose pose{{1.0f, 0.0f, -14.0f}, 0.0f};
    bool placed = false;
    KeepOnFailure keep;
    frontend::Image img = shootLevel("soldier", pose, keep.path, [&](platform::World& w, const frontend::SceneView& view) {
        if (placed || !view.valid()) return;
        const Vec3 ahead = view.rotation * Vec3(0.0f, 0.0f, 1.0f);
        w.instantiate(scenes::kRifleSoldier, pose.feet + glm::normalize(Vec3(ahead.x, 0, ahead.z)) * 10.0f,
                      platform::math::quatFromEuler(Vec3(0.0f, pose.yaw + 180.0f, 0.0f)));
        placed = true;
    });
    ASSERT_GT(img.width, 0);
    ASSERT_TRUE(placed);
    // Below the crosshair: the olive uniform and vest, and the side's red on the vest or helmet.
    int uniform = 0, red = 0;
    for (int y = img.height / 2 - 10; y < img.height / 2 + 60; ++y)
        for (int x = img.width / 2 - 20; x <= img.width / 2 + 20; ++x) {
            glm::u8vec3 p = img.at(x, y);
            uniform += p.y >= p.x && p.y > p.z && brightness(p) < 300;
            red += p.x > 120 && p.x > 2 * p.y && p.x > 2 * p.z;
        }
    EXPECT_GT(uniform, 400) << "the soldier's uniform at the crosshair";
    EXPECT_GT(red, 6) << "the side's colour on the soldier";
    // The weapon: a dark shape in the lower right, left of the touch buttons.
    int dark = 0;
    for (int y = img.height * 2 / 3; y < img.height; ++y)
        for (int x = img.width * 55 / 100; x < img.width * 74 / 100; ++x) dark += brightness(img.at(x, y)) < 120;
    EXPECT_GT(dark, 3000) << "the weapon in the lower right";
    // and not a slab across the screen: the lower left shows ground (a shadow or two at most).
    int leftDark = 0, leftTotal = 0;
    for (int y = img.height * 2 / 3; y < img.height; ++y)
        for (int x = img.width * 20 / 100; x < img.width * 45 / 100; ++x, ++leftTotal)
            leftDark += brightness(img.at(x, y)) < 120;
    EXPECT_LT(leftDark, leftTotal / 10) << "the weapon reaches across the lower left";
}

TEST(LookWindowTest, RobotsAndDroidsAheadShowTheEnemysRedAndTheirGlowingEyes) {
    WINDOW_TEST_START();
    const Pose pose{{1.0f, 0.0f, -14.0f}, 0.0f};
    // A line across the view 9 m ahead, put down late so that they stand where they were put;
    // a soldier crouching at the end of it.
    const char* lineUp[] = {scenes::kMeleeRobot, scenes::kShotgunRobot, scenes::kWheelerDroid, scenes::kHoverDroid,
                            scenes::kStaticDroid, scenes::kRifleSoldier};
    int frame = 0;
    platform::Ref<platform::GameObject> soldier;
    KeepOnFailure keep;
    frontend::Image img = shootLevel("robots", pose, keep.path, [&](platform::World& w, const frontend::SceneView& view) {
        if (++frame == 85 && view.valid()) {
            const Vec3 ahead = glm::normalize(Vec3(view.rotation * Vec3(0, 0, 1)) * Vec3(1, 0, 1));
            const Vec3 side(ahead.z, 0.0f, -ahead.x);
            for (int i = 0; i < 6; ++i) {
                const Vec3 at = pose.feet + ahead * 9.0f + side * (2.0f * static_cast<float>(i) - 5.0f);
                platform::GameObject* o =
                    w.instantiate(lineUp[i], at, platform::math::quatFromEuler(Vec3(0.0f, pose.yaw + 180.0f, 0.0f)));
                if (i == 5) soldier = o;
            }
        }
        if (auto* s = soldier.get())
            if (auto* a = s->getComponent<platform::Animator>()) a->setBool(platform::pose::kCrouch, true);
    });
    ASSERT_GT(img.width, 0);
    ASSERT_GE(frame, 85);
    int red = 0, glow = 0;
    for (int y = img.height / 4; y < img.height * 3 / 4; ++y)
        for (int x = img.width / 8; x < img.width * 7 / 8; ++x) {
            glm::u8vec3 p = img.at(x, y);
            red += p.x > 120 && p.x > 2 * p.y && p.x > 2 * p.z && p.x < 235;
            glow += p.x > 235 && p.y > 60 && p.y < 170 && p.z < 110;
        }
    EXPECT_GT(red, 300) << "the enemy's red on robots and droids";
    EXPECT_GT(glow, 40) << "their glowing eyes";
}

TEST(LookWindowTest, AContainerThrowsTheSunsShadowOnTheGroundBesideIt) {
    WINDOW_TEST_START();
    // Facing the long side of the first container (x -7.25 to -4.75, z 9 to 15, 2.6 m high) with
    // the sun above and behind it: the ground at its foot lies in its shadow, the ground four metres
    // nearer in the sun.
    const Vec3 toSun = glm::normalize(frontend::Renderer3D::kLightDirection);
    ASSERT_TRUE(toSun.x > 0.2f && toSun.z < -0.2f && toSun.y < 0.9f) << "the test's sun has moved";
    Vec2 shaded, lit;
    bool seen = false;
    KeepOnFailure keep;
    frontend::Image img = shootLevel("shadow", {{-14.0f, 0.0f, 9.0f}, 90.0f}, keep.path,
                                     [&](platform::World&, const frontend::SceneView& view) {
                                         seen = view.toScreen(Vec3(-7.5f, 0.0f, 12.0f), shaded) &&
                                                view.toScreen(Vec3(-11.0f, 0.0f, 12.0f), lit);
                                     });
    ASSERT_GT(img.width, 0);
    ASSERT_TRUE(seen);
    auto around = [&](Vec2 at) {
        float sum = 0.0f;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) sum += brightness(atCanvas(img, at.x + float(dx), at.y + float(dy)));
        return sum / 49.0f;
    };
    EXPECT_LT(around(shaded), 0.75f * around(lit)) << "shaded " << around(shaded) << " at " << shaded.x << "," << shaded.y << " lit " << around(lit) << " at " << lit.x << "," << lit.y;
}

TEST(LookWindowTest, AShotOnASoldierWhileLowOnHealthShowsTheHitMarkerInARedEdgedScreen) {
    WINDOW_TEST_START();
    const Pose pose{{1.0f, 0.0f, -14.0f}, 0.0f};
    platform::Ref<platform::GameObject> soldier;
    int frame = 0;
    bool shot = false;
    KeepOnFailure keep;
    frontend::Image img = shootLevel("feedback", pose, keep.path, [&](platform::World& w, const frontend::SceneView& view) {
        if (!view.valid()) return;
        ++frame;
        auto* player = w.findWithTag(words::kPlayerTag);
        if (auto* pc = player ? player->getComponent<player::playercontroller>() : nullptr) {
            pc->regen = 0.0f;
            pc->hitpoints = 0.15f * pc->maxhitpoints;  // low, and kept there whatever the soldier does
        }
        if (!soldier) {
            const Vec3 ahead = view.rotation * Vec3(0.0f, 0.0f, 1.0f);
            soldier = w.instantiate(scenes::kRifleSoldier, pose.feet + glm::normalize(Vec3(ahead.x, 0, ahead.z)) * 10.0f,
                                    platform::math::quatFromEuler(Vec3(0.0f, pose.yaw + 180.0f, 0.0f)));
            if (auto* health = soldier ? soldier->getComponentInChildren<opponents::HealthScript>() : nullptr)
                health->health = 1e9f;
            return;
        }
        auto* screens = levelplay::UIManagerScript::Insatnce.get();
        player::raycastfire* shots = screens ? screens->rFire.get() : nullptr;
        if (frame < 60 || shot || !shots) return;  // once the weapon is drawn
        // The marker stays up until the screenshot, however slow the software renderer's frames.
        w.service<platform::ScreenFeedback>().markerLifetime = 60.0f;
        shots->inaccuracy = 0.0f;  // along the view, at the soldier under the crosshair
        shots->firebullet();
        shot = w.service<platform::ScreenFeedback>().marker().has_value();
    });
    ASSERT_GT(img.width, 0);
    ASSERT_TRUE(shot) << "the shot missed the soldier";
    // The marker's four ticks on the diagonals round the crosshair: white for a body hit, orange for
    // the head (the view looks at the soldier's head).
    const float scale = std::sqrt(float(img.width) / 1280.0f * float(img.height) / 720.0f);
    const Vec2 centre(float(img.width) / 2.0f, float(img.height) / 2.0f);
    int ticks = 0;
    for (Vec2 d : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        int white = 0;
        for (float r = 13.0f; r <= 22.0f; r += 1.0f) {
            const Vec2 at = centre + d * (r * 0.7071f * scale);
            const glm::u8vec3 p = atCanvas(img, at.x, at.y);
            white += p.x > 200 && p.y > 100;
        }
        ticks += white >= 3;
    }
    EXPECT_EQ(ticks, 4) << "the hit marker's ticks";
    // The low-health vignette: the sky at the screen's top edge red, the sky lower down blue.
    auto redness = [&](float x, float y) {
        const glm::u8vec3 p = atCanvas(img, x, y);
        return int(p.x) - (int(p.y) + int(p.z)) / 2;
    };
    const float x = img.width * 0.4f;
    EXPECT_GT(redness(x, img.height - 2.0f), redness(x, img.height * 0.72f) + 40) << "the top edge";
}

}  // namespace
