// A small arena for the droid behaviours: a floor, a wall that can hide the player, the player (a
// capsule tagged "Player" with the game's "DroidsPlayer" object at its chest) and the game's droid
// templates.
#pragma once

#include <gtest/gtest.h>

#include "platform/ai/DroidBrain.h"
#include "platform/ai/DroidMotor.h"
#include "platform/ai/DroidSight.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/testing/TestWorld.h"
#include "scenes/DroidTemplates.h"
#include "words/Tags.h"

namespace opponents::testing {

using platform::GameObject;
using platform::Vec3;

class DroidArena : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    GameObject* player = nullptr;
    GameObject* wall = nullptr;

    void SetUp() override {
        scenes::registerDroidTemplates(t.world);
        GameObject& floor = t.object("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<platform::BoxCollider>().setSize({60, 1, 60});
        wall = &t.object("Wall");
        wall->transform().setPosition({0, 1.5f, 5});
        wall->addComponent<platform::BoxCollider>().setSize({10, 3, 0.5f});
        wall->setActive(false);
        player = &t.object("Player");
        player->setTag(words::kPlayerTag);
        auto& capsule = player->addComponent<platform::CapsuleCollider>();
        capsule.setCenter({0, 1, 0});
        capsule.setRadius(0.4f);
        capsule.setHeight(2.0f);
        scenes::buildDroidsPlayer(t.world, *player).setActive(true);
        placePlayer({0, 0, 10});
    }

    // The wheeled droids drive on it; the wall stands in it.
    void bake() {
        auto& nav = t.world.service<platform::Navigation>();
        nav.setGeometryCollector(platform::collectStaticColliders);
        ASSERT_TRUE(nav.bakeNow());
    }

    void placePlayer(Vec3 at) { player->transform().setPosition(at); }

    GameObject& droid(const char* name, Vec3 at) {
        GameObject* d = t.world.instantiate(name, at, platform::Quat(1, 0, 0, 0));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    static platform::DroidBrain& brain(GameObject& d) { return *d.getComponent<platform::DroidBrain>(); }
    template <class T>
    static T& controllerOf(GameObject& d) {
        return *d.getComponentInChildren<T>();
    }
};

}  // namespace opponents::testing
