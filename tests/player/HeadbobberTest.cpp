// The menu walker's head bob: at rest at the midpoint, a sine bob while walking, a footstep per bob.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/TestWorld.h"
#include "player/Headbobber.h"

namespace player {
namespace {

class HeadBob : public ::testing::Test {
protected:
    platform::testing::TestWorld t{1, 0.02};  // one physics step a frame
    platform::GameObject* head = nullptr;
    Headbobber* bob = nullptr;

    void SetUp() override {
        auto& clips = t.world.service<platform::AudioClips>();
        t.build([&] {
            head = &t.object("Head");
            // Height 5 is away from the expected midpoint of 2, so the rest check proves that y is
            // set while x and z are kept.
            head->transform().setLocalPosition({1, 5, 3});
            head->addComponent<platform::AudioSource>().playOnAwake = false;
            bob = &head->addComponent<Headbobber>();
            bob->footsteps = {clips.add("step0", 0.3f), clips.add("step1", 0.3f)};
        });
    }
    float height() { return head->transform().localPosition().y; }
    int steps() {
        int n = 0;
        for (const auto& p : t.world.service<platform::Audio>().plays()) {
            // rfind from position 0 is a prefix test, so step0 and step1 both count.
            if (p.clip.rfind("step", 0) != 0) continue;
            ++n;
            EXPECT_GE(p.volume, 0.1f);
            EXPECT_LE(p.volume, 0.3f);
        }
        return n;
    }
};

TEST_F(HeadBob, RestsAtTheMidpointAndBobsWithTheWalk) {
    t.frame();
    EXPECT_FLOAT_EQ(height(), 2.0f);
    EXPECT_FLOAT_EQ(head->transform().localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(head->transform().localPosition().z, 3.0f);

    bob->v = 0.5f;
    t.frame();
    EXPECT_FLOAT_EQ(height(), 2.0f) << "sin 0 leaves it at the midpoint";
    t.frame();
    EXPECT_NEAR(height(), 2.0f + std::sin(0.18f) * 0.2f * 0.5f, 1e-5f);

    // Full input is capped at 1; each pass of 2 pi plays one footstep.
    bob->h = 1.0f;
    bob->v = 1.0f;
    float top = 0.0f;
    for (int i = 0; i < 70; ++i) {  // 70 x 0.18 = 12.6 radians: two passes
        t.frame();
        top = std::max(top, height());
    }
    // Samples 0.18 apart miss the crest by at most 0.09 radians, which costs 0.2 * (1 - cos 0.09),
    // about 0.0008, inside the tolerance.
    EXPECT_NEAR(top, 2.2f, 1e-3f);
    EXPECT_EQ(steps(), 2);

    bob->h = bob->v = 0.0f;
    t.frame();
    EXPECT_FLOAT_EQ(bob->timer, 0.0f);
    EXPECT_FLOAT_EQ(height(), 2.0f);
}

TEST_F(HeadBob, WithoutFootstepsItBobsSilently) {
    bob->footsteps.clear();
    bob->v = 1.0f;
    // 80 x 0.18 = 14.4 radians, so a timer under 6.3 shows that it wraps even with no clip to
    // play.
    t.frames(80);
    EXPECT_EQ(steps(), 0);
    EXPECT_LT(bob->timer, 6.3f);
}

}  // namespace
}  // namespace player
