// A small arena for the soldier AI tests: a 40 x 40 m floor with static boxes, a navigation mesh baked
// from them, soldiers made of the AI package's parts alone, and a stand-in player: a capsule with a
// small health behaviour that answers "Damage".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/ai/AIAimRotator.h"
#include "platform/ai/AIAnimationDriver.h"
#include "platform/ai/AIBullet.h"
#include "platform/ai/AIController.h"
#include "platform/ai/AIGun.h"
#include "platform/ai/AISoundSet.h"
#include "platform/ai/AITarget.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {

// The stand-in player's health.
class StandInHealth : public Behaviour {
public:
    float health = 100.0f;
    int hits = 0;
    StandInHealth() { answer("Damage", &StandInHealth::Damage); }
    // Health may fall below zero; nothing here clamps it or reacts to it, so later hits still
    // count.
    void Damage(float amount) {
        health -= amount;
        ++hits;
    }
};

// Counts the "OnAIDeath" messages its object gets.
class DeathListener : public Behaviour {
public:
    int deaths = 0;
    DeathListener() { answer("OnAIDeath", &DeathListener::OnAIDeath); }
    void OnAIDeath() { ++deaths; }
};

// Fixture that owns the world and builds arenas in it. A test usually places its boxes, calls
// bake(), then adds soldiers and players. SetUp has already laid the floor and registered the
// bullet template that each soldier's gun names.
class AIScene : public ::testing::Test {
public:
    static constexpr const char* kBullet = "TestBullet";

    TestWorld t;
    // Members are initialised in the order they are declared, so t has to stay above these two
    // references.
    Physics& physics = t.world.service<Physics>();
    Navigation& nav = t.world.service<Navigation>();

    // Plain pointers into the world, which owns the objects. Copies of this struct refer to the
    // same soldier and are of use only while that soldier exists.
    struct Soldier {
        GameObject* object = nullptr;
        GameObject* head = nullptr;
        AITarget* target = nullptr;
        AITargetFinder* finder = nullptr;
        AIController* controller = nullptr;
        AIGun* gun = nullptr;
        AIAimRotator* rotator = nullptr;
        NavMeshAgent* agent = nullptr;
    };

    void SetUp() override {
        // Centred at -0.5 and 1 m thick, so its top is at y = 0, the height at which soldiers and
        // players are placed.
        box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        t.world.registerTemplate(kBullet, [](World& w) -> GameObject& {
            GameObject& o = w.createObject(kBullet);
            o.addComponent<AIBullet>();
            return o;
        });
    }

    GameObject& box(const std::string& name, Vec3 centre, Vec3 size) {
        GameObject& o = t.object(name);
        o.transform().setPosition(centre);
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }

    // The collector is set first because the bake takes its geometry from it. A failed ASSERT_TRUE
    // returns from this helper only, so the calling test is marked as failed but its body runs on.
    void bake() {
        nav.setGeometryCollector(collectStaticColliders);
        ASSERT_TRUE(nav.bakeNow());
    }

    // The default team is the opposite of the one player() assigns, so the two are hostile without
    // further setup.
    Soldier soldier(Vec3 at, int team = AITarget::kTeamB, const std::string& name = "Soldier") {
        Soldier s;
        t.build([&] {
            GameObject& o = t.object(name);
            o.transform().setPosition(at);
            GameObject& head = t.object("Head", &o);
            head.transform().setLocalPosition({0, 1.7f, 0});
            s.object = &o;
            s.head = &head;
            s.agent = &o.addComponent<NavMeshAgent>();
            s.target = &o.addComponent<AITarget>();
            s.target->team = team;
            // The head is a child 1.7 m above the feet, so the aim point moves with the soldier.
            s.target->aimPoint = &head;
            s.finder = &o.addComponent<AITargetFinder>();
            s.controller = &o.addComponent<AIController>();
            o.addComponent<AIAnimationDriver>();
            o.addComponent<AISoundSet>();
            s.gun = &o.addComponent<AIGun>();
            s.gun->bulletTemplate = kBullet;
            s.rotator = &o.addComponent<AIAimRotator>();
        });
        return s;
    }

    struct Player {
        GameObject* object = nullptr;
        StandInHealth* health = nullptr;
        AITarget* target = nullptr;
    };

    Player player(Vec3 at) {
        Player p;
        t.build([&] {
            GameObject& o = t.object("Player");
            o.setTag("Player");
            o.transform().setPosition(at);
            auto& capsule = o.addComponent<CapsuleCollider>();
            // With a height of 2 and its centre at 1, the capsule reaches from the feet at y = 0
            // to y = 2. The aim point at 1.4 lies inside it, so a shot at the chest meets the
            // collider.
            capsule.setCenter({0, 1, 0});
            capsule.setRadius(0.4f);
            capsule.setHeight(2.0f);
            p.health = &o.addComponent<StandInHealth>();
            GameObject& chest = t.object("Chest", &o);
            chest.transform().setLocalPosition({0, 1.4f, 0});
            p.target = &o.addComponent<AITarget>();
            p.target->team = AITarget::kTeamA;
            p.target->aimPoint = &chest;
            p.object = &o;
        });
        return p;
    }

    // Leaves height out: (0, 0, 0) and (3, 5, 4) are 5 apart.
    static float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
};

}  // namespace platform::testing
