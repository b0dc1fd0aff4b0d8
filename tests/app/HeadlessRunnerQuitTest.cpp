// The headless runner stops when the game asks the application to quit.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "platform/services/Application.h"
#include "platform/testing/TestWorld.h"

namespace {

// Presses the quit button in its third frame.
class Quitter : public platform::Behaviour {
    int frames_ = 0;
    void onUpdate() override {
        if (++frames_ == 3) world().service<platform::Application>().quit();
    }
};

}  // namespace

TEST(HeadlessRunner, StopsAfterTheFrameThatQuit) {
    platform::testing::TestWorld t;
    t.world.registerScene("QuitSoon", [](platform::World& w) { w.createObject("quitter").addComponent<Quitter>(); });
    app::Options options;
    options.scene = "QuitSoon";
    options.frames = 100;
    app::RunReport report;
    std::string error;
    ASSERT_TRUE(app::runHeadless(t.world, options, report, error)) << error;
    EXPECT_EQ(report.frames, 3);
}
