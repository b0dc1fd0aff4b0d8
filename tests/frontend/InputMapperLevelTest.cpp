// The window's keys, mouse and controller on the first map's level: each reaches the player as the
// on-screen controls do.
#include "../levelplay/LevelFixture.h"

#include "frontend/InputMapper.h"
#include "player/Firearm.h"

namespace frontend {
namespace {

// Feeds mouse, controller and key events to an input mapper wired to a running level, and checks
// what comes of them in the game. An event goes from the mapper into the world's input when a
// frame ends, and the step that follows lets the player act on it. The checks look only at
// outcomes: rounds left, distance walked and the way the player faces. All steps share one level
// and one mapper, so each input is let go of before the next is tried.
class WindowInputOnTheLevel : public levelplay::testing::LevelFixture {
public:
    InputMapper mapper{t.world.input()};

    void frame() {
        mapper.endFrame(static_cast<float>(t.frameTime));
        t.frame();
    }
    // The rounds left in the magazines of the player's firearms.
    int rounds() {
        int n = 0;
        // Guns that are inactive in the hierarchy are left out, so the sum also changes when a
        // different gun becomes active.
        t.world.forEachObject([&](platform::GameObject& o) {
            if (auto* gun = o.getComponent<player::Firearm>(); gun && o.activeInHierarchy()) n += gun->currentammo;
        });
        return n;
    }
};

TEST_F(WindowInputOnTheLevel, TheMouseTheTriggerAndTheKeysReachThePlayer) {
    play(0, 0);
    t.seconds(4.5);  // past the countdown
    // Without capture the left button would act as the pointer and fire nothing.
    mapper.setMouseCaptured(true);
    struct Case {
        const char* what;
        std::function<void(bool)> hold;
    };
    const Case fire[] = {{"left mouse button", [&](bool d) { mapper.mouseButton(MouseButton::Left, d, {0, 0}); }},
                         {"right trigger", [&](bool d) { mapper.padAxis(PadAxis::RightTrigger, d ? 1.0f : 0.0f); }}};
    for (const Case& c : fire) {
        SCOPED_TRACE(c.what);
        const int before = rounds();
        c.hold(true);
        for (int i = 0; i < 20; ++i) frame();
        c.hold(false);
        frame();
        EXPECT_LT(rounds(), before) << "no shot left the gun";
        for (int i = 0; i < 200; ++i) frame();  // any reload ends
    }
    const Case move[] = {{"W key", [&](bool d) { mapper.key(Key::W, d); }},
                         {"left stick", [&](bool d) { mapper.padAxis(PadAxis::LeftY, d ? -1.0f : 0.0f); }}};
    for (const Case& c : move) {
        SCOPED_TRACE(c.what);
        // Taken afresh for each input, so the stick has to move the player on its own, whatever
        // the key did before.
        const platform::Vec3 from = L.player->transform().position();
        c.hold(true);
        for (int i = 0; i < 30; ++i) frame();
        c.hold(false);
        frame();
        EXPECT_GT(glm::length(L.player->transform().position() - from), 0.5f) << "the player did not walk";
    }
    const float yaw = L.player->transform().eulerAngles().y;
    // A mouse movement lasts one frame, so it is sent again before each step.
    for (int i = 0; i < 10; ++i) {
        mapper.mouseMove({0, 0}, {20.0f, 0.0f});
        frame();
    }
    EXPECT_NE(L.player->transform().eulerAngles().y, yaw) << "the mouse does not turn the player";
}

}  // namespace
}  // namespace frontend
