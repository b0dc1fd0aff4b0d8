// The navigation service and its agents on real baked meshes: baking, queries, walking around
// walls, stopping, warping, unreachable goals, and agents that come and go.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Camera.h"
#include "platform/core/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

Mat4 at(Vec3 p) { return glm::translate(Mat4(1.0f), p); }

float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// A 20 x 20 m floor (top at y = 0) with a wall along z = 0 from x = -10 to x = 6: the only way
// from one half to the other is the 4 m gap at the east end.
NavGeometry walledFloor() {
    NavGeometry g;
    g.addBox(at({0, -0.5f, 0}), {10, 0.5f, 10});
    g.addBox(at({-2, 1.5f, 0}), {8, 1.5f, 0.25f});
    return g;
}

// The walled floor with a 3 m high block in the north half that nobody can climb.
NavGeometry walledFloorWithBlock() {
    NavGeometry g = walledFloor();
    g.addBox(at({-5, 1.5f, 6}), {2, 1.5f, 2});
    return g;
}

class NavigationTest : public ::testing::Test {
protected:
    TestWorld t;
    Navigation& nav = t.world.service<Navigation>();

    void SetUp() override { ASSERT_TRUE(nav.bake(walledFloor())); }

    NavMeshAgent& agentAt(Vec3 p, const std::string& name = "Walker") {
        GameObject& o = t.object(name);
        o.transform().setPosition(p);
        return o.addComponent<NavMeshAgent>();
    }

    // The player's view: a main camera at `p` looking along `facing`.
    GameObject& cameraAt(Vec3 p, Vec3 facing) {
        GameObject& o = t.object("Main Camera");
        o.setTag(kMainCameraTag);
        o.addComponent<Camera>();
        aim(o, p, facing);
        return o;
    }
    static void aim(GameObject& camera, Vec3 p, Vec3 facing) {
        camera.transform().setPosition(p);
        camera.transform().setRotation(math::lookRotation(glm::normalize(facing)));
    }

    // Runs until the agent stands still near the end of its path, at most `seconds`.
    bool walkUntilArrived(NavMeshAgent& a, double seconds = 20.0) {
        return t.until([&] { return !a.pathPending() && a.remainingDistance() <= a.stoppingDistance + 0.05f &&
                                    glm::length(a.velocity()) < 0.01f; },
                       static_cast<int>(seconds * 60));
    }
};

TEST_F(NavigationTest, BakesOnlyWhatIsWalkable) {
    EXPECT_TRUE(nav.isBaked());
    EXPECT_GT(nav.bakeStats().polygons, 0);
    EXPECT_EQ(nav.bakeStats().triangles, 24);

    EXPECT_FALSE(nav.bake(NavGeometry{}));
    EXPECT_FALSE(nav.isBaked());
    EXPECT_TRUE(t.log().contains("no geometry to bake"));

    NavGeometry steep;  // a slab tilted 60 degrees is no floor
    steep.addBox(glm::rotate(Mat4(1.0f), glm::radians(60.0f), Vec3(1, 0, 0)), {5, 0.2f, 5});
    EXPECT_FALSE(nav.bake(steep));
    EXPECT_TRUE(t.log().contains("nothing walkable"));
}

TEST_F(NavigationTest, BigLevelsBakeAsTilesThatJoin) {
    NavGeometry big;
    big.addBox(at({0, -0.5f, 0}), {75, 0.5f, 75});
    big.addBox(at({0, 1.5f, 20}), {60, 1.5f, 0.5f});
    ASSERT_TRUE(nav.bake(big));
    EXPECT_GT(nav.bakeStats().tiles, 16);

    NavPath path;
    ASSERT_TRUE(nav.calculatePath({-70, 0, 10}, {70, 0, -70}, path));  // across many tile borders
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_NEAR(path.length(), glm::length(Vec2(140, 80)), 0.5f);
    ASSERT_TRUE(nav.calculatePath({0, 0, 10}, {0, 0, 30}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_GT(path.length(), 100.0f);  // round the 120 m wall
}

TEST_F(NavigationTest, SamplesPositionsOnTheMesh) {
    NavHit hit;
    ASSERT_TRUE(nav.samplePosition({2, 0.6f, 3}, 1.0f, hit));
    EXPECT_NEAR(hit.position.x, 2, 0.01f);
    EXPECT_NEAR(hit.position.z, 3, 0.01f);
    EXPECT_NEAR(hit.position.y, 0, 0.25f);
    EXPECT_NEAR(hit.distance, 0.6f, 0.25f);

    EXPECT_FALSE(nav.samplePosition({2, 5, 3}, 1.0f, hit));      // high above the floor
    EXPECT_FALSE(nav.samplePosition({30, 0, 3}, 1.0f, hit));     // beside the level
    ASSERT_TRUE(nav.samplePosition({0, 0, 0.1f}, 1.0f, hit));    // on the wall's line: pushed off it
    EXPECT_GE(std::abs(hit.position.z), 0.7f);
}

TEST_F(NavigationTest, PathsGoRoundWallsAndEndShortOfUnreachableGoals) {
    NavPath path;
    ASSERT_TRUE(nav.calculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    for (Vec3 c : path.corners)
        if (std::abs(c.z) < 0.8f) {
            EXPECT_GT(c.x, 6.3f);  // through the gap
        }
    EXPECT_GT(path.length(), 20.0f);
    EXPECT_NEAR(path.corners.back().z, 5, 0.01f);

    ASSERT_TRUE(nav.bake(walledFloorWithBlock()));
    ASSERT_TRUE(nav.calculatePath({-5, 0, -5}, {-5, 3, 6}, path));  // the block's top is an island
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    EXPECT_LT(path.corners.back().y, 1.0f);

    EXPECT_FALSE(nav.calculatePath({-5, 0, -5}, {50, 0, 50}, path));  // no mesh near the goal
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavigationTest, RaycastStopsAtWalls) {
    NavHit hit;
    EXPECT_TRUE(nav.raycast({-5, 0, -5}, {-5, 0, 5}, hit));
    EXPECT_NEAR(hit.position.z, -0.75f, 0.15f);  // the wall's face, less the agent radius
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.05f);
    EXPECT_FALSE(nav.raycast({-5, 0, -5}, {5, 0, -5}, hit));
}

TEST_F(NavigationTest, RandomPointsFollowTheWorldSeed) {
    auto draw = [](uint64_t seed) {
        TestWorld w(seed);
        Navigation& n = w.world.service<Navigation>();
        n.bake(walledFloor());
        std::vector<Vec3> points(5);
        for (Vec3& p : points) EXPECT_TRUE(n.findRandomPointNear({-5, 0, -5}, 3.0f, p));
        return points;
    };
    std::vector<Vec3> a = draw(7), b = draw(7), c = draw(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (Vec3 p : a) {
        EXPECT_LE(flatDistance(p, {-5, 0, -5}), 3.0f);
        NavHit hit;
        EXPECT_TRUE(nav.samplePosition(p, 0.05f, hit));
    }
}

TEST_F(NavigationTest, AgentWalksRoundTheWallWithItsDistanceFalling) {
    NavMeshAgent& a = agentAt({-5, 0, -5});
    ASSERT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.setDestination({-5, 0, 5}));
    EXPECT_TRUE(a.pathPending());
    EXPECT_EQ(a.remainingDistance(), NavMeshAgent::kUnknownDistance);
    t.frame();
    EXPECT_FALSE(a.pathPending());
    EXPECT_TRUE(a.hasPath());
    EXPECT_EQ(a.pathStatus(), NavPathStatus::Complete);
    NavPath planned;
    ASSERT_TRUE(nav.calculatePath({-5, 0, -5}, {-5, 0, 5}, planned));
    EXPECT_NEAR(a.remainingDistance(), planned.length(), 0.5f);

    float last = a.remainingDistance();
    Vec3 previous = a.transform().position();
    int frames = 0;
    bool arrived = false;
    for (; frames < 20 * 60 && !arrived; ++frames) {
        t.frame();
        Vec3 p = a.transform().position();
        // Never through the wall: it crosses z = 0 only in the gap, and never stands in the wall.
        if ((previous.z < 0) != (p.z < 0)) {
            EXPECT_GT(p.x, 6.2f) << "crossed at " << p.x;
        }
        EXPECT_FALSE(p.x < 6.3f && std::abs(p.z) < 0.6f) << "inside the wall at " << p.x << ", " << p.z;
        previous = p;
        if (frames % 30 == 29) {
            float now = a.remainingDistance();
            EXPECT_LT(now, last) << "after " << frames << " frames";
            last = now;
        }
        EXPECT_LE(glm::length(a.velocity()), a.speed + 0.01f);
        arrived = glm::length(a.velocity()) < 0.01f && a.remainingDistance() < 0.05f;
    }
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(frames / 60.0f, planned.length() / a.speed, 2.0f);
    EXPECT_LT(flatDistance(a.transform().position(), {-5, 0, 5}), 0.05f);
    // It turned to face where it walked: north-west on the last stretch.
    Vec3 facing = a.transform().forward();
    EXPECT_LT(facing.x, 0.0f);
    EXPECT_GT(facing.z, 0.0f);
    EXPECT_TRUE(a.hasPath());  // the path stays until it is reset
    a.resetPath();
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0.0f);
}

TEST_F(NavigationTest, AgentStopsAtItsStoppingDistance) {
    struct Case {
        float stoppingDistance;
        bool autoBraking;
        float nearest, farthest;  // where it may come to rest, from the goal
    };
    // Without braking it only starts to slow down on reaching the stopping distance.
    for (Case c : {Case{0.0f, true, 0.0f, 0.05f}, Case{2.0f, true, 1.9f, 2.05f}, Case{2.0f, false, 0.9f, 2.0f}}) {
        SCOPED_TRACE(::testing::Message() << "stopping " << c.stoppingDistance << " braking " << c.autoBraking);
        NavMeshAgent& a = agentAt({5, 0, 5}, "Stopper");
        a.stoppingDistance = c.stoppingDistance;
        a.autoBraking = c.autoBraking;
        ASSERT_TRUE(a.setDestination({-7, 0, 5}));
        EXPECT_TRUE(walkUntilArrived(a));
        t.frames(30);
        float rest = flatDistance(a.transform().position(), {-7, 0, 5});
        EXPECT_GE(rest, c.nearest);
        EXPECT_LE(rest, c.farthest);
        EXPECT_NEAR(a.remainingDistance(), rest, 0.05f);
        EXPECT_LT(glm::length(a.velocity()), 0.01f);
        t.world.destroy(a.gameObject());
    }
}

// Sets its agent's destination to a target every frame, as the game's chasers do.
class Chaser : public Behaviour {
public:
    Ref<GameObject> target;
    int pendingFrames = 0;

private:
    void onUpdate() override {
        auto* agent = getComponent<NavMeshAgent>();
        if (GameObject* t = target.get()) agent->setDestination(t->transform().position());
        if (agent->pathPending()) ++pendingFrames;
    }
};

TEST_F(NavigationTest, ChaserSetsItsGoalEveryFrameAndHoldsItsStoppingDistance) {
    GameObject& quarry = t.object("Quarry");
    quarry.transform().setPosition({-8, 0, -4});
    NavMeshAgent& a = agentAt({-8, 0, -9});
    a.stoppingDistance = 2.0f;
    Chaser& chaser = a.gameObject().addComponent<Chaser>();
    chaser.target = quarry;
    for (int f = 0; f < 4 * 60; ++f) {  // the quarry runs east at 2.5 m/s, then stands
        quarry.transform().translate({2.5f / 60.0f, 0, 0});
        t.frame();
    }
    t.seconds(2);
    float gap = flatDistance(a.transform().position(), quarry.transform().position());
    EXPECT_GT(gap, 1.9f);
    EXPECT_LT(gap, 2.1f);
    EXPECT_LT(glm::length(a.velocity()), 0.01f);
    EXPECT_LT(chaser.pendingFrames, 30);  // a drifting goal stretches the path, it is not searched anew
}

TEST_F(NavigationTest, StoppedAgentStandsKeepsItsGoalAndWalksOnWhenResumed) {
    NavMeshAgent& a = agentAt({-5, 0, -5});
    ASSERT_TRUE(a.setDestination({-5, 0, 5}));
    t.seconds(2);
    a.setStopped(true);
    EXPECT_TRUE(a.isStopped());
    t.seconds(1);  // it brakes
    EXPECT_LT(glm::length(a.velocity()), 0.01f);
    Vec3 held = a.transform().position();
    t.seconds(1);
    EXPECT_LT(glm::length(a.transform().position() - held), 0.001f);
    EXPECT_FALSE(a.pathPending());
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.destination().z, 5, 0.01f);
    NavPath left;
    ASSERT_TRUE(nav.calculatePath(a.nextPosition(), {-5, 0, 5}, left));
    EXPECT_NEAR(a.remainingDistance(), left.length(), 0.1f);

    a.setStopped(false);
    EXPECT_FALSE(a.isStopped());
    EXPECT_TRUE(walkUntilArrived(a));
    EXPECT_LT(flatDistance(a.transform().position(), {-5, 0, 5}), 0.05f);
}

TEST_F(NavigationTest, WarpMovesAtOnceOrRefusesOffTheMesh) {
    NavMeshAgent& a = agentAt({-5, 0, -5});
    ASSERT_TRUE(a.setDestination({-5, 0, 5}));
    t.frames(10);
    ASSERT_TRUE(a.warp({3, 0.5f, 4}));
    EXPECT_LT(flatDistance(a.transform().position(), {3, 0, 4}), 0.01f);
    EXPECT_NEAR(a.transform().position().y, 0, 0.25f);
    EXPECT_FALSE(a.hasPath());
    t.frames(30);
    EXPECT_LT(flatDistance(a.transform().position(), {3, 0, 4}), 0.01f);  // no path: it stays

    EXPECT_FALSE(a.warp({100, 0, 100}));
    EXPECT_TRUE(t.log().contains("cannot warp"));
    EXPECT_LT(flatDistance(a.transform().position(), {3, 0, 4}), 0.01f);

    // Moving the transform by hand puts the agent there too, and it keeps its goal.
    ASSERT_TRUE(a.setDestination({-5, 0, 5}));
    a.transform().setPosition({-8, 0, 8});
    t.frame();
    EXPECT_LT(flatDistance(a.nextPosition(), {-8, 0, 8}), 0.2f);
    EXPECT_TRUE(walkUntilArrived(a, 5));
    EXPECT_LT(flatDistance(a.transform().position(), {-5, 0, 5}), 0.05f);
}

TEST_F(NavigationTest, UnreachableAndOffMeshDestinations) {
    ASSERT_TRUE(nav.bake(walledFloorWithBlock()));
    NavMeshAgent& a = agentAt({-5, 0, -5});
    ASSERT_TRUE(a.setDestination({-5, 3, 6}));  // on top of the block
    EXPECT_TRUE(walkUntilArrived(a));
    EXPECT_EQ(a.pathStatus(), NavPathStatus::Partial);
    Vec3 p = a.transform().position();
    EXPECT_LT(p.y, 0.5f);
    EXPECT_LT(flatDistance(p, {-5, 0, 6}), 3.6f);  // at the foot of the block, beside it
    EXPECT_FALSE(std::abs(p.x + 5) < 2.4f && std::abs(p.z - 6) < 2.4f);

    Vec3 before = a.destination();
    EXPECT_FALSE(a.setDestination({60, 0, 60}));
    EXPECT_EQ(a.destination(), before);
    EXPECT_TRUE(a.hasPath());
    t.frames(10);
}

TEST_F(NavigationTest, AgentsLeaveTheCrowdWhenDisabledOrDestroyedMidPath) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 3; ++i) {
        NavMeshAgent& a = agentAt({-6.0f + 2.0f * static_cast<float>(i), 0, -5}, "Walker" + std::to_string(i));
        ASSERT_TRUE(a.setDestination({-6.0f + 2.0f * static_cast<float>(i), 0, 5}));
        agents.push_back(&a);
    }
    EXPECT_EQ(nav.agentCount(), 3u);
    t.seconds(1);
    t.world.destroy(agents[0]->gameObject());
    agents[1]->setEnabled(false);
    Vec3 parked = agents[1]->transform().position();
    EXPECT_EQ(nav.agentCount(), 1u);
    EXPECT_FALSE(agents[1]->isOnNavMesh());
    EXPECT_FALSE(agents[1]->setDestination({0, 0, 5}));
    EXPECT_TRUE(t.log().contains("enable it first"));
    EXPECT_TRUE(walkUntilArrived(*agents[2]));
    EXPECT_EQ(agents[1]->transform().position(), parked);

    agents[1]->setEnabled(true);  // back on the mesh where it stood, with no path
    EXPECT_TRUE(agents[1]->isOnNavMesh());
    EXPECT_FALSE(agents[1]->hasPath());
    agents[1]->gameObject().setActive(false);
    EXPECT_EQ(nav.agentCount(), 1u);
    t.world.destroy(agents[2]->gameObject());
    t.frames(5);
    EXPECT_EQ(nav.agentCount(), 0u);
}

TEST_F(NavigationTest, AgentsKeepTheirGoalsAcrossARebake) {
    NavMeshAgent& a = agentAt({-5, 0, -5});
    ASSERT_TRUE(a.setDestination({-5, 0, 5}));
    t.seconds(1);
    Vec3 before = a.transform().position();
    NavGeometry open;  // the wall is gone
    open.addBox(at({0, -0.5f, 0}), {10, 0.5f, 10});
    ASSERT_TRUE(nav.bake(open));
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_LT(flatDistance(a.transform().position(), before), 0.01f);
    EXPECT_TRUE(walkUntilArrived(a));
    EXPECT_LT(flatDistance(a.transform().position(), {-5, 0, 5}), 0.05f);

    nav.clear();  // without a mesh it waits off it, and is put back by the next bake
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.setDestination({0, 0, 0}));
    t.frames(3);
    ASSERT_TRUE(nav.bake(walledFloor()));
    EXPECT_TRUE(a.isOnNavMesh());
}

// Crowds seen up close (no camera: every agent in full detail) and from far off (the cheaper
// avoidance of far agents).
class NavigationCrowdTest : public NavigationTest, public ::testing::WithParamInterface<NavDetail> {};

TEST_P(NavigationCrowdTest, ManyAgentsAllGetAPlaceAndStayOffEachOther) {
    // A 30 x 30 m yard with a wall from x = -15 to 11. 36 agents (more than the crowd first holds)
    // cross through the gap to a grid of places on the other side, spaced so that one can pass
    // between two that stand, and clear of the gap's mouth.
    NavGeometry yard;
    yard.addBox(at({0, -0.5f, 0}), {15, 0.5f, 15});
    yard.addBox(at({-2, 1.5f, 0}), {13, 1.5f, 0.25f});
    ASSERT_TRUE(nav.bake(yard));
    if (GetParam() == NavDetail::Far) cameraAt({0, 1.7f, -80}, {0, 0, -1});  // 65 m off, looking away
    std::vector<NavMeshAgent*> agents;
    std::vector<Vec3> goals;
    for (int i = 0; i < 36; ++i) {
        float x = -13.75f + static_cast<float>(i % 9) * 2.5f, row = static_cast<float>(i / 9) * 2.5f;
        agents.push_back(&agentAt({x, 0, -12.5f + row}));
        goals.push_back({x, 0, 12.5f - row});
    }
    EXPECT_EQ(nav.agentsOnMesh(), 36u);
    for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->setDestination(goals[i]));
    float closest = 1e9f;
    int otherDetail = 0;
    for (int f = 0; f < 60 * 60; ++f) {
        t.frame();
        if (f % 10) continue;
        for (size_t i = 0; i < agents.size(); ++i) {
            otherDetail += agents[i]->detail() != GetParam();
            for (size_t k = 0; k < i; ++k)
                closest = std::min(closest, flatDistance(agents[i]->transform().position(),
                                                          agents[k]->transform().position()));
        }
    }
    EXPECT_EQ(otherDetail, 0);
    EXPECT_GT(closest, 0.5f);  // they jostle in the gap but never walk through each other
    for (size_t i = 0; i < agents.size(); ++i)
        EXPECT_LT(flatDistance(agents[i]->transform().position(), goals[i]), 0.3f) << "agent " << i;
}

INSTANTIATE_TEST_SUITE_P(Detail, NavigationCrowdTest, ::testing::Values(NavDetail::Full, NavDetail::Far),
                         [](const auto& info) { return info.param == NavDetail::Full ? "Near" : "Far"; });

TEST_F(NavigationTest, AgentsTurnFullDetailAsThePlayerComesNearOrLooksAtThem) {
    // An agent walks east along z = -5; the camera moves relative to it, facing it or facing away.
    NavMeshAgent& a = agentAt({-8, 0, -5});
    ASSERT_TRUE(a.setDestination({8, 0, -5}));
    t.frame();
    EXPECT_EQ(a.detail(), NavDetail::Full);  // no camera: nothing is far
    GameObject& camera = cameraAt({0, 1.7f, -80}, {0, 0, -1});
    struct Step {
        float distance;    // south of the agent
        bool facing;       // looking at it (else away)
        NavDetail detail;
    };
    const Step approach[] = {
        {70, true, NavDetail::Far},    // in view but too far to make out
        {35, false, NavDetail::Far},   // looking away
        {35, true, NavDetail::Full},   // looked at
        {30, false, NavDetail::Far},
        {26, false, NavDetail::Far},   // just outside the near distance
        {24, false, NavDetail::Full},  // near, whichever way the camera looks
        {26, false, NavDetail::Full},  // and not far again until past the margin
        {28, false, NavDetail::Far},
        {24, false, NavDetail::Full},
    };
    for (const Step& s : approach) {
        Vec3 agentAt = a.nextPosition();
        aim(camera, agentAt + Vec3(0, 1.7f, -s.distance), {0, 0, s.facing ? 1.0f : -1.0f});
        t.frame();
        EXPECT_EQ(a.detail(), s.detail) << s.distance << " m, " << (s.facing ? "facing" : "away");
    }
    EXPECT_TRUE(walkUntilArrived(a));  // switching levels on the way does not stop it
    EXPECT_LT(flatDistance(a.transform().position(), {8, 0, -5}), 0.3f);
}

TEST_F(NavigationTest, AgentsMoveInScaledTimeAndMayLeaveTheirTransformAlone) {
    NavMeshAgent& a = agentAt({-5, 0, -5});
    ASSERT_TRUE(a.setDestination({5, 0, -5}));
    t.time().setTimeScale(Time::kPauseScale);
    t.frames(60);
    EXPECT_LT(flatDistance(a.transform().position(), {-5, 0, -5}), 0.001f);
    t.time().setTimeScale(1.0f);

    a.updatePosition = false;
    a.updateRotation = false;
    Quat facing = a.transform().rotation();
    t.seconds(1);
    EXPECT_LT(flatDistance(a.transform().position(), {-5, 0, -5}), 0.001f);
    EXPECT_GT(a.nextPosition().x, -3.0f);
    EXPECT_EQ(a.transform().rotation(), facing);
}

TEST_F(NavigationTest, RunsRepeatUnderTheSameSeed) {
    // Also with the player's camera off to the south, so the agents nearest it steer in full detail
    // and the rest on the far avoidance.
    auto run = [](bool camera) {
        TestWorld w(3);
        w.world.service<Navigation>().bake(walledFloor());
        if (camera) {
            GameObject& eye = w.object("Main Camera");
            eye.setTag(kMainCameraTag);
            eye.addComponent<Camera>();
            eye.transform().setPosition({-20, 1.7f, -20});
            eye.transform().setRotation(math::lookRotation({0, 0, -1}));
        }
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 6; ++i) {
            GameObject& o = w.object("A" + std::to_string(i));
            o.transform().setPosition({-8.0f + 2.5f * static_cast<float>(i), 0, -6});
            agents.push_back(&o.addComponent<NavMeshAgent>());
            agents.back()->setDestination({8.0f - 2.5f * static_cast<float>(i), 0, 6});
        }
        w.seconds(4);
        std::vector<Vec3> out;
        for (NavMeshAgent* a : agents) out.push_back(a->transform().position());
        return out;
    };
    EXPECT_EQ(run(false), run(false));
    EXPECT_EQ(run(true), run(true));
}

class NavigationSceneTest : public ::testing::Test {
protected:
    TestWorld t;
    Navigation& nav = t.world.service<Navigation>();
    void SetUp() override {
        t.world.registerScene("Yard", [](World& w) {
            GameObject& floor = w.createObject("Floor");
            floor.setTag("NavStatic");
            GameObject& walker = w.createObject("Walker");
            walker.transform().setPosition({2, 0, 2});
            walker.addComponent<NavMeshAgent>();
        });
        t.world.registerScene("Menu", [](World& w) { w.createObject("Canvas"); });
    }
    static void collectFloors(World& w, NavGeometry& g) {
        for (GameObject* o : w.findGameObjectsWithTag("NavStatic")) {
            (void)o;
            g.addBox(at({0, -0.5f, 0}), {10, 0.5f, 10});
        }
    }
};

TEST_F(NavigationSceneTest, LevelScenesBakeOnLoadFromTheCollector) {
    nav.setGeometryCollector(collectFloors);
    ASSERT_TRUE(t.world.loadScene("Yard"));
    EXPECT_TRUE(nav.isBaked());
    auto* walker = t.world.findObjectOfType<NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->isOnNavMesh());  // enabled before the bake, placed by it
    EXPECT_TRUE(walker->setDestination({-4, 0, -4}));
    t.seconds(4);
    EXPECT_LT(flatDistance(walker->transform().position(), {-4, 0, -4}), 0.1f);

    ASSERT_TRUE(t.world.loadScene("Menu"));  // nothing static to bake: the level's mesh is gone
    EXPECT_FALSE(nav.isBaked());
    EXPECT_EQ(nav.agentCount(), 0u);
    EXPECT_FALSE(nav.bakeNow());

    t.world.createObject("Floor").setTag("NavStatic");  // a floor built later is baked on request
    EXPECT_TRUE(nav.bakeNow());
    EXPECT_TRUE(nav.isBaked());
}

TEST_F(NavigationSceneTest, WithoutACollectorScenesLoadUnbaked) {
    ASSERT_TRUE(t.world.loadScene("Yard"));
    EXPECT_FALSE(nav.isBaked());
    auto* walker = t.world.findObjectOfType<NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
    EXPECT_FALSE(walker->isOnNavMesh());
    EXPECT_FALSE(walker->setDestination({0, 0, 0}));
    EXPECT_TRUE(t.log().contains("setDestination needs the agent on a navigation mesh"));
    EXPECT_FALSE(nav.bakeNow());
    EXPECT_TRUE(t.log().contains("setGeometryCollector"));
    t.frames(3);
}

}  // namespace
}  // namespace platform
