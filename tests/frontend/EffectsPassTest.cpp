// The effects pass: the main camera's view with its shake, segments cut at the eye, the minimap's
// frame of reference, and, in a real window, tracers, combat numbers, the minimap and the shaken
// camera drawn where the camera puts them.
#include <gtest/gtest.h>

#include "WindowTesting.h"
#include "app/WindowMain.h"
#include "frontend/EffectsPass.h"
#include "frontend/SceneView.h"
#include "platform/effects/BulletTracer.h"
#include "platform/core/Camera.h"
#include "platform/effects/CameraShake.h"
#include "platform/effects/FloatingCombatText.h"
#include "platform/core/MathUtil.h"
#include "platform/effects/MinimapMarker.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using namespace windowtesting;
using frontend::Rect2D;
using frontend::SceneView;

namespace {

const glm::ivec2 kSize{1280, 720};

Camera& addCamera(World& w, Vec3 at, Vec3 forward) {
    GameObject& o = w.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(at);
    o.transform().setRotation(math::lookRotation(forward));
    Camera& c = o.addComponent<Camera>();
    c.backgroundColor = Vec4(0.05f, 0.05f, 0.15f, 1.0f);
    return c;
}

TEST(SceneViewTest, TheViewFollowsTheMainCameraAndItsShake) {
    platform::testing::TestWorld tw;
    EXPECT_FALSE(frontend::sceneViewOf(tw.world, kSize).valid());
    Camera& cam = addCamera(tw.world, Vec3(1.0f, 2.0f, 3.0f), Vec3(0.0f, 0.0f, 1.0f));
    SceneView still = frontend::sceneViewOf(tw.world, kSize);
    ASSERT_TRUE(still.valid());
    EXPECT_EQ(still.eye, Vec3(1.0f, 2.0f, 3.0f));
    Vec2 p;
    ASSERT_TRUE(still.toScreen(Vec3(1.0f, 2.0f, 13.0f), p));  // straight ahead: the middle
    EXPECT_NEAR(p.x, 640.0f, 0.01f);
    EXPECT_NEAR(p.y, 360.0f, 0.01f);
    EXPECT_FALSE(still.toScreen(Vec3(1.0f, 2.0f, -5.0f), p));  // behind the eye

    // A shake with no stress changes nothing; under stress the eye moves and turns.
    CameraShake& shake = cam.gameObject().addComponent<CameraShake>();
    tw.frame();
    EXPECT_EQ(frontend::sceneViewOf(tw.world, kSize).eye, still.eye);
    shake.recoverySpeed = 0.0f;
    shake.induceStress(1.0f);
    tw.frames(3);
    SceneView shaken = frontend::sceneViewOf(tw.world, kSize);
    EXPECT_NEAR(glm::length(shaken.eye - still.eye), glm::length(shake.positionOffset()), 1e-4f);
    EXPECT_GT(glm::length(shake.positionOffset()), 0.0f);
    EXPECT_LT(std::abs(glm::dot(shaken.rotation, still.rotation)), 1.0f - 1e-7f);
    EXPECT_EQ(cam.transform().position(), Vec3(1.0f, 2.0f, 3.0f));  // the game's transform is left alone
    // Switched off, the shake is not applied.
    shake.setEnabled(false);
    EXPECT_EQ(frontend::sceneViewOf(tw.world, kSize).eye, still.eye);
}

TEST(SceneViewTest, ASegmentFromBehindTheEyeIsCutAtTheNearPlane) {
    platform::testing::TestWorld tw;
    addCamera(tw.world, Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f));
    SceneView v = frontend::sceneViewOf(tw.world, kSize);
    Vec2 a, b;
    ASSERT_TRUE(v.segmentToScreen(Vec3(-3.0f, 0.0f, -5.0f), Vec3(1.0f, 0.0f, 5.0f), a, b));
    Vec2 end;
    ASSERT_TRUE(v.toScreen(Vec3(1.0f, 0.0f, 5.0f), end));
    EXPECT_NEAR(glm::length(b - end), 0.0f, 0.01f);
    EXPECT_LT(a.x, 640.0f);  // the near end comes in from the left, far off screen
    EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(a.y));
    EXPECT_FALSE(v.segmentToScreen(Vec3(-1.0f, 0.0f, -5.0f), Vec3(1.0f, 0.0f, -1.0f), a, b));
}

TEST(MinimapTest, MarkersSitAroundTheCameraWithItsViewPointingUp) {
    platform::testing::TestWorld tw;
    Camera& cam = addCamera(tw.world, Vec3(10.0f, 5.0f, 10.0f), Vec3(1.0f, -0.3f, 0.0f));  // facing +x, tilted down
    SceneView v = frontend::sceneViewOf(tw.world, kSize);
    const Vec3 right = cam.transform().right();
    auto point = [&](Vec3 p) { return frontend::minimapPoint(v, p, 40.0f); };
    Vec2 ahead = point(Vec3(30.0f, 0.0f, 10.0f));
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-4f);  // 20 of 40 units ahead, whatever its height
    Vec2 toTheRight = point(Vec3(10.0f, 0.0f, 10.0f) + Vec3(right.x, 0.0f, right.z) * 8.0f / glm::length(Vec2(right.x, right.z)));
    EXPECT_NEAR(toTheRight.x, 0.2f, 1e-4f);
    EXPECT_NEAR(toTheRight.y, 0.0f, 1e-4f);
    EXPECT_NEAR(point(Vec3(-30.0f, 0.0f, 10.0f)).y, -1.0f, 1e-4f);

    // Looking straight down, the camera's up points the way.
    cam.transform().setRotation(math::lookRotation(Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f)));
    v = frontend::sceneViewOf(tw.world, kSize);
    Vec3 up = cam.transform().up();
    Vec2 along = frontend::minimapPoint(v, Vec3(10.0f, 0.0f, 10.0f) + Vec3(up.x, 0.0f, up.z) * 20.0f, 40.0f);
    EXPECT_NEAR(along.y, 0.5f * glm::length(Vec2(up.x, up.z)), 1e-3f);
    EXPECT_NEAR(along.x, 0.0f, 1e-3f);

    Rect2D map = frontend::minimapRect(Vec2(640.0f, 360.0f));
    EXPECT_NEAR(map.size.x, 90.0f, 1e-3f);  // half the reference size on half the reference screen
    EXPECT_NEAR(map.max().x, 632.0f, 1e-3f);
    EXPECT_NEAR(map.max().y, 352.0f, 1e-3f);
}

// ---- In a window --------------------------------------------------------------------------------

const Vec3 kEye{0.0f, 0.0f, 0.0f}, kBox{3.0f, -2.0f, 10.0f};
const Vec4 kBoxColor{0.9f, 0.9f, 0.9f, 1.0f}, kMarkerColor{0.1f, 1.0f, 0.2f, 1.0f};

void buildEffects(World& w) {
    Camera& cam = addCamera(w, kEye, Vec3(0.0f, 0.0f, 1.0f));
    CameraShake& shake = cam.gameObject().addComponent<CameraShake>();
    shake.maximumTranslation = Vec3(5.0f, 5.0f, 0.0f);
    shake.maximumAngles = Vec3(0.0f);
    shake.recoverySpeed = 0.0f;
    shake.frequency = 0.0f;  // the same offset every frame, however long the window's frames take
    shake.noiseSeed = 8.5f;  // where that offset is about two units
    shake.induceStress(1.0f);
    GameObject& box = w.createObject("Box");
    box.transform().setPosition(kBox);
    auto& r = box.addComponent<ShapeRenderer>();
    r.size = Vec3(0.6f);
    r.color = kBoxColor;
    GameObject& gun = w.createObject("Gun");
    auto& tracer = gun.addComponent<BulletTracer>();
    tracer.lifetime = 10.0f;
    tracer.shoot(Vec3(-30.0f, 2.0f, 10.0f), Vec3(1.0f, 0.0f, 0.0f), 60.0f, 0.0f, true);
    w.service<FloatingCombatText>().show(Vec3(-3.0f, -2.0f, 10.0f), 88, CombatTextStyle::CriticalHit);
    GameObject& friendly = w.createObject("Friend");
    friendly.transform().setPosition(Vec3(0.0f, 0.0f, 20.0f));  // half the map's range ahead
    auto& marker = friendly.addComponent<MinimapMarker>();
    marker.color = kMarkerColor;
    marker.size = 2.0f;
}

TEST(EffectsWindowTest, TracersNumbersTheMinimapAndTheShakeAreDrawnThroughTheCamera) {
    WINDOW_TEST_START();
    platform::testing::TestWorld tw;
    tw.world.registerScene("Effects", buildEffects);
    app::WindowOptions o;
    o.scene = "Effects";
    o.width = kSize.x;
    o.height = kSize.y;
    o.screenshotPath = shotPath("effects");
    o.screenshotFrame = 3;
    ASSERT_EQ(app::runWindow(tw.world, o), 0);
    frontend::Image img;
    std::string error;
    ASSERT_TRUE(frontend::readPng(o.screenshotPath, img, error)) << error;
    std::filesystem::remove(o.screenshotPath);

    // The view the last frame was drawn with (nothing ran after it).
    SceneView v = frontend::sceneViewOf(tw.world, kSize);
    ASSERT_GT(glm::length(v.eye - kEye), 0.05f) << "the shake should move the eye";

    // The box where the shaken camera puts it, not where the still camera would.
    Vec2 boxAt, stillAt;
    ASSERT_TRUE(v.toScreen(kBox, boxAt));
    SceneView still = v;
    still.eye = kEye;
    still.view = frontend::viewMatrix(kEye, v.rotation);
    still.viewProjection = still.projection * still.view;
    ASSERT_TRUE(still.toScreen(kBox, stillAt));
    ASSERT_GT(glm::length(boxAt - stillAt), 50.0f) << "a bigger shake is needed to tell the two apart";
    EXPECT_GT(atCanvas(img, boxAt.x, boxAt.y).x, 80) << "the box is not where the shaken camera sees it";
    EXPECT_TRUE(near(atCanvas(img, stillAt.x, stillAt.y), Vec4(0.05f, 0.05f, 0.15f, 1.0f))) << "the box is drawn unshaken";

    // The tracer: a bright line across the screen at its height.
    Vec2 left, right;
    ASSERT_TRUE(v.segmentToScreen(Vec3(-30.0f, 2.0f, 10.0f), Vec3(30.0f, 2.0f, 10.0f), left, right));
    for (float x : {200.0f, 640.0f, 1000.0f}) {
        float t = (x - left.x) / (right.x - left.x);
        float y = left.y + (right.y - left.y) * t;
        glm::u8vec3 p = atCanvas(img, x, std::round(y));
        EXPECT_TRUE(p.x > 200 && p.y > 180 && p.z < 200) << "tracer at x " << x << ": " << int(p.x) << "," << int(p.y)
                                                         << "," << int(p.z);
    }

    // The critical number: red glyphs around its point.
    Vec2 textAt;
    ASSERT_TRUE(v.toScreen(tw.world.service<FloatingCombatText>().positionOf(
                               tw.world.service<FloatingCombatText>().entries().at(0)),
                           textAt));
    int red = 0;
    for (int y = -25; y <= 25; ++y)
        for (int x = -40; x <= 40; ++x) {
            glm::u8vec3 p = atCanvas(img, textAt.x + float(x), textAt.y + float(y));
            red += p.x > 180 && p.y < 100 && p.z < 100;
        }
    EXPECT_GT(red, 60);

    // The minimap in the top-right corner with the friend's dot above its middle.
    Rect2D map = frontend::minimapRect(Vec2(kSize));
    Vec2 mid = map.min + map.size * 0.5f;
    Vec2 dot = mid + frontend::minimapPoint(v, Vec3(0.0f, 0.0f, 20.0f), 40.0f) * (map.size * 0.5f - Vec2(6.0f));
    EXPECT_TRUE(near(atCanvas(img, dot.x, dot.y), kMarkerColor, 10));
    EXPECT_GT(dot.y, mid.y + 30.0f);
    glm::u8vec3 inside = atCanvas(img, map.min.x + 10.0f, map.min.y + 10.0f);
    EXPECT_LT(int(inside.x) + inside.y + inside.z, 150) << "the map's dark ground";
}

}  // namespace
