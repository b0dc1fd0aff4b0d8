// The walk of a figure's legs, read from its animator.
#include <gtest/gtest.h>

#include "frontend/FigureMotion.h"
#include "platform/animation/Animator.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/testing/TestWorld.h"

namespace {

using namespace platform;
using frontend::figurePose;

class FigureMotionTest : public ::testing::Test {
protected:
    platform::testing::TestWorld t;
    Animator* animator = nullptr;
    ShapeRenderer *left = nullptr, *right = nullptr, *torso = nullptr;

    void SetUp() override {
        GameObject& root = t.world.createObject("Soldier");
        AnimatorController c;
        c.parameters = {{"Speed", AnimatorParameterType::Float}};
        c.states = {{"Idle", 1.0f, true}, {"Run", 0.8f, true}};
        c.transitions = {{"Idle", "Run", {{"Speed", ConditionMode::Greater, 0.2f}}},
                         {"Run", "Idle", {{"Speed", ConditionMode::Less, 0.2f}}}};
        animator = &root.addComponent<Animator>();
        animator->setController(std::move(c));
        GameObject& body = t.world.createObject("Body", &root.transform());
        GameObject& legs = t.world.createObject("Legs", &body.transform());
        left = &shape(legs, "LegL");
        right = &shape(legs, "LegR");
        torso = &shape(body, "Torso");
    }
    ShapeRenderer& shape(GameObject& parent, const char* name) {
        auto& r = t.world.createObject(name, &parent.transform()).addComponent<ShapeRenderer>();
        r.shape = Shape::Capsule;
        r.size = {0.17f, 0.85f, 0.17f};
        return r;
    }
    // Where the foot (the bottom of the leg) ends up, forward of where it hangs.
    static float footForward(const ShapeRenderer& leg) {
        return (figurePose(leg) * Vec4(0.0f, -leg.size.y * 0.5f, 0.0f, 1.0f)).z;
    }
    static float hipMoves(const ShapeRenderer& leg) {
        const Vec3 hip(0.0f, leg.size.y * 0.5f, 0.0f);
        return glm::length(Vec3(figurePose(leg) * Vec4(hip, 1.0f)) - hip);
    }
};

TEST_F(FigureMotionTest, StandingStillTheLegsHangStraight) {
    t.frames(10);
    EXPECT_EQ(figurePose(*left), Mat4(1.0f));
    EXPECT_EQ(figurePose(*right), Mat4(1.0f));
}

TEST_F(FigureMotionTest, RunningTheLegsSwingInTurnsFromTheHipAndWiderAtSpeed) {
    animator->setFloat("Speed", 3.2f);
    float widest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        t.frame();
        const float l = footForward(*left), r = footForward(*right);
        EXPECT_LE(l * r, 1e-6f) << "both feet forward at once, frame " << i;
        EXPECT_LT(hipMoves(*left), 1e-5f);
        widest = std::max(widest, std::abs(l));
    }
    EXPECT_GT(widest, 0.3f) << "a run's stride";
    EXPECT_EQ(figurePose(*torso), Mat4(1.0f)) << "only the legs swing";

    animator->setFloat("Speed", 0.5f);
    float slowWidest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        t.frame();
        slowWidest = std::max(slowWidest, std::abs(footForward(*left)));
    }
    EXPECT_GT(slowWidest, 0.05f);
    EXPECT_LT(slowWidest, widest) << "a walk's stride is shorter";
}

}  // namespace
