// The soldier AI's target finder: the nearest hostile in sight, sight lines blocked by walls, a few
// ray casts per second spread over the soldiers, memory of a target out of sight, and the forced
// awareness of a soldier that is shot.
#include "AIScene.h"

namespace platform::testing {
namespace {

class TargetFinder : public AIScene {};

TEST_F(TargetFinder, PicksTheNearestHostileInSightAndNeverItsOwnTeam) {
    // A wall hides the nearest player; a team mate stands nearer still.
    box("Wall", {0, 1.5f, 4}, {6, 3, 0.5f});
    bake();
    Soldier s = soldier({0, 0, 0});
    Soldier mate = soldier({2, 0, 0}, AITarget::kTeamB, "Mate");
    Player hidden = player({0, 0, 7});
    Player open = player({12, 0, 0});
    mate.controller->steering = false;
    s.controller->steering = false;
    t.seconds(1.0);
    EXPECT_EQ(s.finder->target(), open.target);
    EXPECT_TRUE(s.finder->canSeeTarget());
    EXPECT_NEAR(glm::distance(s.finder->targetAimPosition(), Vec3(12, 1.4f, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(s.finder->aimPointOnSelf(), s.head);
    EXPECT_EQ(s.finder->team(), AITarget::kTeamB);
    (void)hidden;
}

TEST_F(TargetFinder, LooksAFewTimesASecondAndRemembersATargetThatWentOutOfSight) {
    bake();
    Soldier s = soldier({0, 0, 0});
    s.controller->steering = false;
    s.finder->checksPerSecond = 4.0f;
    s.finder->memorySeconds = 3.0f;
    Player p = player({0, 0, 10});
    t.seconds(2.0);
    // Two seconds of four checks, one ray each while the only hostile is in sight.
    EXPECT_GE(s.finder->rayCount(), 7);
    EXPECT_LE(s.finder->rayCount(), 9);
    ASSERT_TRUE(s.finder->canSeeTarget());

    // A wall goes up between them: still hunted where it was seen, forgotten after the memory ends.
    box("Wall", {0, 1.5f, 5}, {6, 3, 0.5f});
    t.seconds(0.5);
    EXPECT_FALSE(s.finder->canSeeTarget());
    EXPECT_EQ(s.finder->target(), p.target);
    EXPECT_NEAR(flatDistance(s.finder->lastKnownPosition(), Vec3(0, 0, 10)), 0.0f, 1e-4f);
    t.seconds(3.5);
    EXPECT_EQ(s.finder->target(), nullptr);
}

TEST_F(TargetFinder, SightChecksOfManySoldiersFallInDifferentFrames) {
    bake();
    Player p = player({0, 0, 15});
    std::vector<Soldier> squad;
    for (int i = 0; i < 8; ++i) {
        squad.push_back(soldier({-7.0f + 2.0f * static_cast<float>(i), 0, 0}));
        squad.back().controller->steering = false;
    }
    // Frame by frame, count how many soldiers cast a ray: never all at once.
    int most = 0;
    std::vector<int> before(squad.size(), 0);
    for (int f = 0; f < 60; ++f) {
        t.frame();
        int now = 0;
        for (size_t i = 0; i < squad.size(); ++i) {
            now += squad[i].finder->rayCount() != before[i];
            before[i] = squad[i].finder->rayCount();
        }
        most = std::max(most, now);
    }
    EXPECT_LE(most, 2);
    (void)p;
}

TEST_F(TargetFinder, ForcedAwarenessNoticesTheNearestHostileOutOfSight) {
    box("Wall", {0, 1.5f, 4}, {6, 3, 0.5f});
    bake();
    Soldier s = soldier({0, 0, 0});
    s.controller->steering = false;
    Player p = player({0, 0, 8});
    t.seconds(1.0);
    EXPECT_EQ(s.finder->target(), nullptr);
    s.finder->checkAwareness(true);
    EXPECT_EQ(s.finder->target(), p.target);
    EXPECT_FALSE(s.finder->canSeeTarget());
    EXPECT_NEAR(flatDistance(s.finder->lastKnownPosition(), Vec3(0, 0, 8)), 0.0f, 1e-4f);
}

TEST_F(TargetFinder, ATargetThatLeavesTheFightIsDropped) {
    bake();
    Soldier s = soldier({0, 0, 0});
    s.controller->steering = false;
    Player p = player({0, 0, 10});
    t.seconds(1.0);
    ASSERT_EQ(s.finder->target(), p.target);
    p.object->setActive(false);
    EXPECT_EQ(s.finder->target(), nullptr);
    t.frame();
    EXPECT_FALSE(s.finder->isAware());
}

TEST_F(TargetFinder, ASoldierWithoutATargetOfItsOwnIsToldHowToMendIt) {
    GameObject& o = t.object("Lonely");
    o.addComponent<AITargetFinder>();
    EXPECT_TRUE(t.log().contains("add an AITarget"));
}

}  // namespace
}  // namespace platform::testing
