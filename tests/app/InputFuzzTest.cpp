// The input fuzzer: random but valid touch, pointer, axis and button streams thrown at a running
// level, frame after frame, must never crash, hang or put a NaN into a transform.
// BREACHPOINT_FUZZ_FRAMES sets the length (the long form is a million frames).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/core/Random.h"
#include "platform/testing/RunLength.h"
#include "platform/testing/TestWorld.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"

using namespace platform;

namespace {


// An infinity fails this test as well as a NaN, so a transform that has run off without limit is
// caught too.
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(InputFuzzTest, RandomTouchAndButtonStreamsNeverBreakALevel) {
    platform::testing::TestWorld t(11);
    scenes::registerAll(t.world);
    std::string error;
    // An empty scene name means the start could not be prepared, and the reason is then in error.
    const std::string scene = scenes::prepareDirectStart(t.world, 0, 0, 0, error);
    ASSERT_FALSE(scene.empty()) << error;
    t.world.loadScene(scene);

    // The fuzzer's own source, so the game's draws stay its own.
    Random fuzz(20261223);
    const char* buttons[] = {"Fire1", "Run1", "Jump", "Crouch", "Reload", "ThrowGrenade", "Melee", "Aim",
                             "Inventory", "Pause"};
    const InputGroup groups[] = {InputGroup::Touch, InputGroup::CrossPlatform, InputGroup::Device};
    const char* axes[] = {"Horizontal", "Vertical"};
    std::vector<Touch> fingers;
    std::string lengthError;
    const int64_t frames = platform::testing::runLength("BREACHPOINT_FUZZ_FRAMES", 12000, 100000000, lengthError);
    ASSERT_EQ(lengthError, "");
    for (int64_t f = 0; f < frames; ++f) {
        Input& in = t.input();
        // The upper end of an integer range is left out, so a frame gets 0 to 3 actions, all of
        // them set before the one call to t.frame().
        const int actions = fuzz.range(0, 4);
        for (int a = 0; a < actions; ++a) {
            // Draws 0 to 5: the five cases below, with 5 falling to the default.
            switch (fuzz.range(0, 6)) {
                // The bounds 3 and 10 are the lengths of groups and buttons, so a name added to or
                // taken from either array needs its bound changed here.
                case 0: in.setButton(groups[fuzz.range(0, 3)], buttons[fuzz.range(0, 10)], fuzz.chance(0.5f)); break;
                case 1: in.setAxis(InputGroup::Touch, axes[fuzz.range(0, 2)], fuzz.range(-1.0f, 1.0f)); break;
                case 2: in.addAxisDelta(InputGroup::Touch, fuzz.chance(0.5f) ? "Mouse X" : "Mouse Y",
                                        fuzz.range(-30.0f, 30.0f)); break;
                case 3: in.setPointer(Vec2(fuzz.range(0.0f, 1280.0f), fuzz.range(0.0f, 720.0f)), fuzz.chance(0.5f)); break;
                case 4: {
                    // Fingers go down, move and lift in order, as a touch screen reports them.
                    for (Touch& finger : fingers) finger.phase = TouchPhase::Moved;
                    // With three fingers down the last one always lifts; with none down a failed
                    // draw sends an empty list.
                    if (fingers.size() < 3 && fuzz.chance(0.5f)) {
                        Touch down;
                        down.fingerId = fuzz.range(0, 10);
                        down.position = Vec2(fuzz.range(0.0f, 1280.0f), fuzz.range(0.0f, 720.0f));
                        fingers.push_back(down);
                    } else if (!fingers.empty()) {
                        fingers.back().phase = TouchPhase::Ended;
                    }
                    // A finger that has just gone down or is lifting is moved too, and up to 20
                    // units on each axis can carry it past the 1280 by 720 area.
                    for (Touch& finger : fingers) {
                        finger.deltaPosition = Vec2(fuzz.range(-20.0f, 20.0f), fuzz.range(-20.0f, 20.0f));
                        finger.position += finger.deltaPosition;
                    }
                    in.setTouches(fingers);
                    // The lifted finger leaves the list only after setTouches has been given its
                    // Ended phase; removed sooner, it would vanish without a lift.
                    if (!fingers.empty() && fingers.back().phase == TouchPhase::Ended) fingers.pop_back();
                    break;
                }
                // About one action in 600 clears all input, which at 1.5 actions a frame is
                // roughly 30 times in 12000 frames.
                default: if (fuzz.chance(0.01f)) in.clearAll(); break;
            }
        }
        t.frame();
        // Walking every object is kept to each thousandth frame: f = 999, 1999 and so on, so a run
        // of 12000 frames makes 12 checks, the last after its final frame.
        if (f % 1000 == 999) {
            bool sound = true;
            t.world.forEachObject([&](GameObject& o) {
                sound = sound && finite(o.transform().position()) && finite(o.transform().localScale());
            });
            ASSERT_TRUE(sound) << "a NaN reached a transform by frame " << f;
        }
    }
    EXPECT_GT(t.time().frameCount(), static_cast<uint64_t>(frames) - 1);
    EXPECT_FALSE(t.world.activeSceneName().empty());
}

}  // namespace
