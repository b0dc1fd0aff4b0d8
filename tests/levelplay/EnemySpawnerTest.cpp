// Spawners placed in the first map's scene (built, as a level is, before the gameplay copy): the
// kill-count spawner, the timed boss spawner, survival without spawns, and spawns without a soldier's
// health.
#include <gtest/gtest.h>

#include <functional>

#include "LevelFixture.h"
#include "levelplay/EnemySpawner.h"
#include "opponents/HealthScript.h"

namespace levelplay::testing {
namespace {

class Spawners : public LevelFixture {
protected:
    // Where the spawners stand, and how each is set.
    std::vector<std::pair<Vec3, std::function<void(EnemySpawner&)>>> placed;

    void SetUp() override {
        LevelFixture::SetUp();
        survivalScene = kScene;  // the spawners stand in the first map, survival included
        t.world.registerScene(kScene, [this](platform::World& w) {
            platform::World::BuildScope scope(w);
            GameObject& holder = w.createObject("Spawners");
            for (auto& [at, set] : placed) {
                GameObject& o = w.createObject("Spawner", &holder.transform());
                o.transform().setPosition(at);
                set(o.addComponent<EnemySpawner>());
            }
            scenes::buildMap1Level(w);
        });
    }
    // The copies standing at `at` (a soldier settles on the ground it was put on).
    std::vector<GameObject*> spawnedAt(Vec3 at) {
        std::vector<GameObject*> out;
        for (GameObject* o : copies("")) {
            const Vec3 p = o->transform().position();
            if (!o->transform().parent() && std::hypot(p.x - at.x, p.z - at.z) < 0.3f) out.push_back(o);
        }
        return out;
    }
    std::vector<GameObject*> spawners() {
        std::vector<GameObject*> out;
        for (platform::Transform* c : t.world.find("Spawners")->transform().children()) out.push_back(&c->gameObject());
        return out;
    }
};

const Vec3 kHere{6.0f, 0.1f, 2.0f};
const Vec3 kThere{-6.0f, 0.1f, 2.0f};
const Vec3 kYonder{2.0f, 0.1f, 6.0f};

TEST_F(Spawners, AKillCountSpawnerFiresOnTheFrameOfTheThirdKillSpawnsLaterAndIsThenOff) {
    placed = {{kHere, [](EnemySpawner& s) {
                   s.isKillBaseEnabler = true;
                   s.spawnAfterNoOfKills = 3;
                   s.spawnTime = 2.0f;
               }}};
    play(0, 0);
    kill(2);
    t.seconds(5.0);
    EXPECT_TRUE(spawnedAt(kHere).empty());
    kill(1);
    t.frame();  // the kill count is seen here; the wait starts
    t.seconds(2.0 - 2.0 / 60.0);
    EXPECT_TRUE(spawnedAt(kHere).empty());
    t.frames(2);
    ASSERT_EQ(spawnedAt(kHere).size(), 1u);
    const std::string& name = spawnedAt(kHere)[0]->name();
    EXPECT_TRUE(name == "Enemy0(Clone)" || name == "Enemy1(Clone)" || name == "Enemy2(Clone)") << name;
    EXPECT_FALSE(spawners()[0]->activeSelf());
    kill(3);
    t.seconds(5.0);
    EXPECT_EQ(spawnedAt(kHere).size(), 1u);
}

TEST_F(Spawners, InSurvivalNeitherKindSpawns) {
    placed = {{kHere, [](EnemySpawner& s) { s.spawnTime = 1.0f; }},
              {kThere, [](EnemySpawner& s) { s.isKillBaseEnabler = true; }}};
    startSurvival(1);
    kill(2);
    t.seconds(4.0);
    EXPECT_TRUE(spawnedAt(kHere).empty());
    EXPECT_TRUE(spawnedAt(kThere).empty());
}

TEST_F(Spawners, ABossSpawnerBringsTemplateFourWithASoldiersHealthFrom150To249) {
    withStandIns = false;
    // Timed past the bootstrap's gameplay copy: without a level manager a spawn brings nothing.
    auto boss = [](EnemySpawner& s) {
        s.isBoss = true;
        s.spawnTime = 1.0f;
    };
    placed = {{kHere, boss}, {kThere, boss}, {kYonder, boss}};
    play(0, 0);
    t.seconds(1.0);
    for (Vec3 at : {kHere, kThere, kYonder}) {
        std::vector<GameObject*> spawned = spawnedAt(at);
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0]->name(), gm().GetEnemyWithID(4) + "(Clone)");
        auto* health = spawned[0]->getComponent<opponents::HealthScript>();
        ASSERT_TRUE(health);
        EXPECT_GE(health->health, 150.0f);
        EXPECT_LE(health->health, 249.0f);
    }
    for (GameObject* s : spawners()) EXPECT_FALSE(s->activeSelf());
}

TEST_F(Spawners, ARobotInvasionSpawnWithoutASoldiersHealthKeepsItsOwn) {
    placed = {{kHere, [](EnemySpawner& s) {
                   s.isRandom = true;
                   s.spawnTime = 1.0f;
               }}};
    play(2, 0);
    t.seconds(1.0);
    std::vector<GameObject*> spawned = spawnedAt(kHere);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->getComponent<opponents::HealthScript>(), nullptr);
    EXPECT_FLOAT_EQ(spawned[0]->getComponent<scenes::StandInEnemyHealth>()->hitPoints, 100.0f);
    EXPECT_FALSE(spawners()[0]->activeSelf());
}

}  // namespace
}  // namespace levelplay::testing
