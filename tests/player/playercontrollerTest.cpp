// The player's movement on real physics: walking, walls, steps, running, crouching, jumping,
// falling, landing sounds and ladders.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "platform/core/MathUtil.h"
#include "player/Ladder.h"

namespace player::testing {
namespace {

// Moves a spawned player through a real physics world and compares where it ends up with speeds
// and times worked out by hand. A test usually spawns the player, lets it settle on the floor,
// sets a stick or button that stays held until changed, and then advances time. Results are read
// from the player script, its capsule and its audio sources, and the ladder tests also check the
// turning script and the weapon carrier. Their own fixture adds a ladder with a block behind it.
class Movement : public PlayerFixture {};

TEST_F(Movement, WalksOnTheFloorAndIsStoppedByAWall) {
    spawn();
    settle();
    ASSERT_TRUE(cc->isGrounded());
    stick(0, 1);
    t.seconds(1.0);
    EXPECT_NEAR(feet().z, 4.0f, 0.15f);
    EXPECT_NEAR(feet().x, 0.0f, 1e-3f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(pc->localvelocity.z, 4.0f, 0.05f);

    box("wall", {0, 1.5f, 7}, {10, 3, 1});  // its face at z 6.5
    t.seconds(2.0);
    // The capsule's centre stops one radius short of the face. The next line allows the skin
    // width, plus a little, as the gap that remains.
    EXPECT_LT(feet().z, 6.5f - cc->radius() + 1e-3f);
    EXPECT_GT(feet().z, 6.5f - cc->radius() - cc->skinWidth - 0.05f);
    EXPECT_NEAR(cc->velocity().z, 0.0f, 0.05f);
}

TEST_F(Movement, HalfAStickIsFullSpeedAndADiagonalSlidesAlongAWall) {
    spawn();
    settle();
    stick(0, 0.3f);
    t.seconds(0.5);
    EXPECT_NEAR(glm::length(cc->velocity()), 4.0f, 0.05f) << "any stick input gives full speed";

    box("wall", {3, 1.5f, 0}, {1, 3, 40});  // face at x 2.5
    // The diagonal is scaled to the full speed of 4, so each axis gets 4 / sqrt(2), about 2.83.
    // The wall takes away the x part and leaves the z part whole.
    stick(1, 1);
    t.seconds(2.0);
    EXPECT_LT(feet().x, 2.5f - cc->radius() + 1e-3f);
    EXPECT_NEAR(cc->velocity().z, 4.0f / std::sqrt(2.0f), 0.1f) << "the part along the wall is kept";
    EXPECT_NEAR(cc->velocity().x, 0.0f, 0.05f);
}

TEST_F(Movement, ClimbsAStepButNotAWall) {
    box("step", {-2, 0.125f, 5}, {2, 0.25f, 2});  // 0.25 high, its near face at z 4
    box("wall", {2, 0.5f, 5}, {2, 1.0f, 2});      // 1 high
    spawn({-2, 0, 0});
    settle();
    stick(0, 1);
    t.seconds(1.5);
    EXPECT_GT(feet().z, 4.5f);
    EXPECT_NEAR(feet().y, 0.25f + cc->skinWidth, 0.05f) << "on top of the step";

    // The stick is still held from the first half, so the player walks straight at the wall.
    player->transform().setPosition({2, 0, 0});
    t.seconds(2.0);
    EXPECT_LT(feet().z, 4.0f - cc->radius() + 1e-3f) << "stopped by the wall";
    EXPECT_LT(feet().y, 0.2f);
}

TEST_F(Movement, HoldingRunWithoutTheStickWalksForwardThenRuns) {
    spawn();
    settle();
    t.press("Run1");
    t.frame();
    EXPECT_NEAR(cc->velocity().z, 4.0f, 0.01f) << "from a standstill the first frame walks";
    EXPECT_FALSE(pc->running);
    t.frame();
    EXPECT_NEAR(cc->velocity().z, 8.0f, 0.01f);
    EXPECT_TRUE(pc->running);
    EXPECT_EQ(pc->speed, 8.0f);

    // Crouched, run holds the crouching speed.
    tap("Crouch");
    t.frames(3);
    EXPECT_TRUE(pc->crouching);
    EXPECT_FALSE(pc->running);
    EXPECT_NEAR(cc->velocity().z, 1.0f, 0.01f);
}

TEST_F(Movement, CrouchingLowersTheCapsuleAndCameraAndIsRefusedUnderALowCeiling) {
    spawn();
    settle();
    tap("Crouch");
    t.frame();
    EXPECT_TRUE(pc->crouching);
    EXPECT_FLOAT_EQ(cc->height(), 1.0f);
    // The centre is half the new height, which keeps the bottom of the capsule at the feet while
    // it shrinks from 2 to 1.
    EXPECT_FLOAT_EQ(cc->center().y, 0.5f);
    EXPECT_FALSE(pc->canrun);
    EXPECT_FALSE(pc->canclimb);
    // The camera glides to its new height instead of jumping, so it is given time before the
    // check.
    t.seconds(2.0);
    EXPECT_NEAR(camera->transform().localPosition().y, 0.9f, 0.02f);

    // Under a ceiling 1.5 above the feet the crouched player cannot stand up.
    box("ceiling", {0, 1.5f + 0.5f, 0}, {4, 1, 4});
    tap("Crouch");
    t.frame();
    EXPECT_TRUE(pc->crouching);

    // Out in the open it stands up; under a ceiling 2.1 high it cannot crouch either.
    player->transform().setPosition({10, 0, 0});
    t.frames(3);
    tap("Crouch");
    t.frame();
    EXPECT_FALSE(pc->crouching);
    EXPECT_FLOAT_EQ(cc->height(), 2.0f);
    // Here the underside is at 2.1, above the standing capsule, and crouching is still refused:
    // the check for room reaches higher than the capsule itself.
    box("highCeiling", {10, 2.1f + 0.5f, 0}, {4, 1, 4});
    tap("Crouch");
    t.frame();
    EXPECT_FALSE(pc->crouching);
    t.seconds(2.0);
    EXPECT_NEAR(camera->transform().localPosition().y, 1.75f, 0.02f);
}

TEST_F(Movement, AJumpIsAnUpwardSpeedAndGravityBringsThePlayerDown) {
    spawn();
    settle();
    const float floor = feet().y;
    audio.clearPlays();
    tap("Jump");
    EXPECT_FLOAT_EQ(pc->moveDirection.y, 2.0f);
    float peak = floor;
    int airborneFrames = 0;
    // Until a first frame in the air has been counted, being grounded does not end the loop, so it
    // covers the whole jump; 60 frames is the limit if the player never lands.
    for (int i = 0; i < 60 && (airborneFrames == 0 || !cc->isGrounded()); ++i) {
        t.frame();
        peak = std::max(peak, feet().y);
        if (!cc->isGrounded()) ++airborneFrames;
    }
    // Up at 2 units/s against 20 units/s^2: 0.1 high, 0.2 s in the air.
    EXPECT_NEAR(peak - floor, 0.1f, 0.02f);
    EXPECT_NEAR(airborneFrames * kDt, 0.18f, 0.04f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_EQ(played("jumpclip", "BodySounds"), 1) << "leaving the ground";
    EXPECT_EQ(played("landclip", "BodySounds"), 1);
}

TEST_F(Movement, HeldJumpWaitsOneAndAHalfSecondsAfterTheLanding) {
    spawn();
    settle();
    button("Jump", true);
    std::vector<double> takeoffs, landings;
    bool wasGrounded = true;
    for (int i = 0; i < 300; ++i) {
        t.frame();
        const double now = t.time().timeExact();
        // A take-off is a change from grounded to airborne between two frames, and a landing is
        // the reverse.
        if (wasGrounded && !cc->isGrounded()) takeoffs.push_back(now);
        if (!wasGrounded && cc->isGrounded()) landings.push_back(now);
        wasGrounded = cc->isGrounded();
    }
    ASSERT_GE(takeoffs.size(), 2u);
    ASSERT_GE(landings.size(), 1u);
    // Measured from the landing to the next take-off, so the time spent in the air is not part of
    // the wait.
    EXPECT_NEAR(takeoffs[1] - landings[0], 1.5, 0.05);
}

TEST_F(Movement, JumpingWhileCrouchedStandsUpWhenThereIsRoom) {
    spawn();
    settle();
    tap("Crouch");
    t.seconds(0.1);
    ASSERT_TRUE(pc->crouching);
    tap("Jump");
    EXPECT_FALSE(pc->crouching);
    EXPECT_FLOAT_EQ(pc->moveDirection.y, 2.0f);
}

TEST_F(Movement, AFallLongerThanTheThresholdHurtsByItsAirTime) {
    struct Case {
        float height;
        bool hurts;
    };
    // At 20 units/s^2 a drop of 50 takes sqrt(2 * 50 / 20), about 2.24 s, and a drop of 10 takes 1
    // s, so the two cases lie on either side of the threshold.
    for (Case c : {Case{50.0f, true}, Case{10.0f, false}}) {
        SCOPED_TRACE(c.height);
        spawn({0, c.height, 0});
        pc->falldamage = 50.0f;
        audio.clearPlays();
        t.frame();
        ASSERT_FALSE(cc->isGrounded());
        ASSERT_TRUE(t.until([&] { return cc->isGrounded(); }, 600));
        const float airTime = pc->airTime;  // kept until the next frame on the ground
        // The landing frame hurts, then regeneration adds its frame's share.
        const float expected = c.hurts ? 1000.0f - airTime * 50.0f * 2.0f + 100.0f * kDt : 1000.0f;
        EXPECT_GT(airTime, c.hurts ? 2.0f : 0.5f);
        EXPECT_NEAR(pc->hitpoints, expected, 0.5f);
        EXPECT_EQ(played("landclip", "BodySounds"), 1);
        t.world.destroy(*player);
        t.frame();
    }
}

TEST_F(Movement, TwoLandingsWithinEightTenthsOfASecondPlayOneSound) {
    spawn();
    settle();
    audio.clearPlays();
    auto hop = [&] {
        // Lifting the player by 0.3 gives a fall of roughly 0.17 s, so the second landing comes
        // well within the 0.8 s and the third well after it.
        player->transform().setPosition(feet() + Vec3(0, 0.3f, 0));
        t.frame();
        t.until([&] { return cc->isGrounded(); }, 120);
    };
    hop();
    t.seconds(0.2);
    hop();  // within 0.8 s of the first landing
    EXPECT_EQ(played("landclip", "BodySounds"), 1);
    t.seconds(1.0);
    hop();
    EXPECT_EQ(played("landclip", "BodySounds"), 2);
}

TEST_F(Movement, FootstepLoopFollowsTheSpeedAndStopsInTheAir) {
    spawn();
    settle();
    auto* steps = pc->myAudioSource.get();
    ASSERT_NE(steps, nullptr);
    EXPECT_FALSE(steps->isPlaying());
    stick(0, 1);
    t.frames(3);
    EXPECT_TRUE(steps->isPlaying());
    EXPECT_EQ(steps->clip.name, "walkloop");
    EXPECT_TRUE(steps->loop);
    t.press("Run1");
    t.frames(3);
    EXPECT_EQ(steps->clip.name, "runloop");
    EXPECT_TRUE(steps->isPlaying());
    t.release("Run1");
    stick(0, 0);
    t.frames(3);
    EXPECT_FALSE(steps->isPlaying());
    // A fall from 3 units takes about 0.55 s, so the player is still in the air three frames
    // later, with the stick held forward.
    player->transform().setPosition(feet() + Vec3(0, 3, 0));
    stick(0, 1);
    t.frames(3);
    EXPECT_FALSE(steps->isPlaying()) << "silent in the air";
}

TEST_F(Movement, TheStickSteersAlongTheCameraHeadingAndNotWhileTheWheelIsOpen) {
    spawn({0, 0, 0}, platform::math::quatFromEuler({0, 90, 0}));  // facing +x
    settle();
    stick(0, 1);
    t.seconds(0.5);
    // Half a second at 4 units/s is 2 units, along +x because that is where the player faces.
    EXPECT_NEAR(feet().x, 2.0f, 0.15f);
    EXPECT_NEAR(feet().z, 0.0f, 0.01f);
    EXPECT_NEAR(pc->right.z, -1.0f, 1e-4f);
    ASSERT_NE(t.world.findObjectOfType<player::weaponselector>(), nullptr);
    t.world.findObjectOfType<player::weaponselector>()->inventoryOn = true;  // the wheel takes the stick
    t.frame();  // the carrier hands the stick to the wheel in its own frame hook
    const Vec3 before = feet();
    t.seconds(0.5);
    EXPECT_NEAR(glm::length(feet() - before), 0.0f, 1e-3f);
}

// ---- Ladders ---------------------------------------------------------------------------------

class Ladders : public PlayerFixture {
protected:
    Ladder* ladder = nullptr;
    // The block is 8 deep around z 6.5, so its near face is at z 2.5, half a unit behind the
    // ladder, and its top at 4 is where a climber steps off.
    void SetUp() override {
        PlayerFixture::SetUp();
        // A ladder at z 2 up the face of a 4-high block, climbed facing +z (the volume faces -z).
        box("block", {0, 2, 6.5f}, {4, 4, 8});
        GameObject* o = t.world.instantiate(scenes::kLadderTemplate, {0, 0, 2},
                                            platform::math::quatFromEuler({0, 180, 0}));
        ladder = o->getComponent<Ladder>();
    }
};

TEST_F(Ladders, AnAirborneClimberInsideGoesUpAtClimbingSpeedFacingTheLadder) {
    // Starts above the floor, because a grounded player does not climb, and 0.3 off the ladder
    // line on both x and z, so the pull onto the line can be seen.
    spawn({0.3f, 0.6f, 1.7f});
    stick(0, 1);
    t.seconds(0.2);
    ASSERT_TRUE(pc->climbladder);
    ASSERT_FALSE(cc->isGrounded());
    EXPECT_TRUE(turn->climbing);
    EXPECT_TRUE(carrier->hideweapons);
    EXPECT_NEAR(pc->climbdirection.y, 1.0f, 1e-4f);
    EXPECT_NEAR(pc->ladderforward.z, 1.0f, 1e-4f);
    EXPECT_NEAR(pc->ladderposition.x, 0.0f, 1e-4f);
    EXPECT_NEAR(pc->ladderposition.z, 2.0f, 1e-4f);
    const float y0 = feet().y;
    t.seconds(1.0);
    // One second at a climbing speed of 2 units/s.
    EXPECT_NEAR(feet().y - y0, 2.0f, 0.1f);
    EXPECT_NEAR(feet().x, 0.0f, 0.06f) << "pulled onto the ladder line";
    EXPECT_NEAR(feet().z, 2.0f, 0.06f);
    EXPECT_NEAR(player->transform().forward().z, 1.0f, 0.01f) << "turned to face the ladder";
    EXPECT_EQ(pc->airTime, 0.0f);

    // No stick: it hangs on without gravity.
    stick(0, 0);
    t.frames(2);
    const float hang = feet().y;
    t.seconds(0.5);
    EXPECT_NEAR(feet().y, hang, 1e-3f);

    // Past the top it leaves the volume and walks on onto the block.
    stick(0, 1);
    // About one unit of ladder is left, half a second of climbing; the rest of the time is spent
    // walking onto the block, past its face at z 2.5.
    t.seconds(1.5);
    EXPECT_FALSE(pc->climbladder);
    EXPECT_FALSE(turn->climbing);
    EXPECT_FALSE(carrier->hideweapons);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(feet().y, 4.0f + cc->skinWidth, 0.05f);
    EXPECT_GT(feet().z, 2.5f);
}

TEST_F(Ladders, OnTheGroundOrWithoutClimbingAllowedThePlayerWalksNormally) {
    spawn({0.0f, 0.0f, 1.7f});
    settle();
    // The volume has noticed the player, but climbing also needs it to be off the ground, so the
    // turning script stays in its normal state.
    ASSERT_TRUE(pc->climbladder);
    ASSERT_TRUE(cc->isGrounded());
    EXPECT_FALSE(turn->climbing);
    stick(0, -1);
    t.seconds(0.3);
    EXPECT_LT(feet().y, 0.1f) << "walked, not climbed";
    EXPECT_LT(feet().z, 1.0f);

    // Airborne inside but climbing not allowed (a reload): it falls.
    stick(0, 1);
    player->transform().setPosition({0.0f, 1.0f, 1.7f});
    pc->canclimb = false;
    t.frames(2);
    // Cleared again right before the frame that is checked, so a change made to it during the last
    // two frames cannot let the player climb.
    pc->canclimb = false;
    t.frame();
    ASSERT_TRUE(pc->climbladder);
    ASSERT_FALSE(cc->isGrounded());
    EXPECT_LT(pc->moveDirection.y, 0.0f) << "gravity, not the ladder";
}

TEST_F(Ladders, TheLadderLineAtAHeightFollowsASlantedLadder) {
    ladder->ladderTop->transform().setLocalPosition({0, 4, 2});  // leans back by 2 over 4
    EXPECT_NEAR(ladder->PointAtHeight(2.0f).y, 2.0f, 1e-4f);
    // The slanted line runs in the world from z 2 at the bottom to z 0 at height 4, so at height 2
    // it is halfway, at z 1.
    EXPECT_NEAR(glm::length(ladder->PointAtHeight(2.0f) - Vec3(0, 2, 1)), 0.0f, 1e-4f)
        << "the ladder object is turned half round, so its local +z is world -z";
    ladder->ladderTop->transform().setLocalPosition({0, 0, 2});  // no height at all
    // With top and bottom at the same height there is no slope to interpolate along, and dividing
    // by the height difference would give NaN.
    Vec3 p = ladder->PointAtHeight(1.0f);
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    EXPECT_NEAR(glm::length(p - Vec3(0, 0, 2)), 0.0f, 1e-4f) << "its bottom stands for it";
}

}  // namespace
}  // namespace player::testing
