// The player's frame cost on a level-sized world: a 200 m x 200 m floor with buildings, cover,
// people, trigger zones and ladders. BM_PlayerFrame runs whole frames with the player running,
// turning and now and then jumping; BM_LevelFrameWithoutPlayer is the same world's frame without
// it, so the difference is what the player adds to a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/core/World.h"
#include "player/playercontroller.h"
#include "scenes/PlayerTemplates.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Level {
    World world{11};
    GameObject* player = nullptr;
    uint64_t frame = 0;

    explicit Level(bool withPlayer) {
        world.log().setEcho(false);
        scenes::registerPlayerTemplates(world);
        Random& rnd = world.random();
        auto box = [&](Vec3 pos, Vec3 size, float yaw, bool trigger = false) {
            GameObject& o = world.createObject("box");
            o.transform().setPosition(pos);
            o.transform().setEulerAngles({0, yaw, 0});
            auto& c = o.addComponent<BoxCollider>();
            c.setSize(size);
            c.setTrigger(trigger);
        };
        box({0, -0.5f, 0}, {200, 1, 200}, 0);
        for (int i = 0; i < 60; ++i) {  // buildings, away from the player's circle
            Vec3 size(rnd.range(8.0f, 20.0f), rnd.range(4.0f, 15.0f), rnd.range(8.0f, 20.0f));
            float x = rnd.range(30.0f, 90.0f) * (rnd.chance(0.5f) ? 1.0f : -1.0f);
            box({x, size.y / 2, rnd.range(-90.0f, 90.0f)}, size, rnd.range(0.0f, 90.0f));
        }
        for (int i = 0; i < 300; ++i) {  // cover: crates, walls, cars
            Vec3 size(rnd.range(0.5f, 4.0f), rnd.range(0.2f, 2.0f), rnd.range(0.5f, 3.0f));
            box({rnd.range(-95.0f, 95.0f), size.y / 2, rnd.range(-95.0f, 95.0f)}, size, rnd.range(0.0f, 180.0f));
        }
        for (int i = 0; i < 10; ++i)  // trigger zones
            box({rnd.range(-90.0f, 90.0f), 1.5f, rnd.range(-90.0f, 90.0f)}, Vec3(6, 3, 6), 0, true);
        for (int i = 0; i < 8; ++i)  // ladders
            world.instantiate(scenes::kLadderTemplate, {rnd.range(-60.0f, 60.0f), 0, rnd.range(-60.0f, 60.0f)},
                              Quat(1, 0, 0, 0));
        for (int i = 0; i < 40; ++i) {  // people
            GameObject& o = world.createObject("person");
            o.setLayer(14);
            o.transform().setPosition({rnd.range(-90.0f, 90.0f), 0.9f, rnd.range(-90.0f, 90.0f)});
            auto& c = o.addComponent<CapsuleCollider>();
            c.setRadius(0.4f);
            c.setHeight(1.8f);
        }
        for (int i = 0; i < 20; ++i) {  // barrels and pots
            GameObject& o = world.createObject("ball");
            o.transform().setPosition({rnd.range(-90.0f, 90.0f), 0.5f, rnd.range(-90.0f, 90.0f)});
            o.addComponent<SphereCollider>();
        }
        if (withPlayer) player = world.instantiate(scenes::kPlayerTemplate, {0, 0, 0}, Quat(1, 0, 0, 0));
        for (int i = 0; i < 120; ++i) step();  // settled, past the first jump's wait
    }

    // One frame: running forward, turning slowly, a jump now and then, hurt now and then.
    void step() {
        Input& in = world.input();
        in.setAxis(InputGroup::Touch, "Vertical", 1.0f);
        in.setButton(InputGroup::Touch, "Run1", true);
        in.addAxisDelta(InputGroup::Touch, "Mouse X", 0.08f);
        in.addAxisDelta(InputGroup::Touch, "Mouse Y", (frame / 120) % 2 ? 0.05f : -0.05f);
        in.setButton(InputGroup::CrossPlatform, "Jump", frame % 200 < 2);
        if (player && frame % 90 == 0)
            if (auto* pc = player->getComponent<player::playercontroller>()) pc->Damage(5.0f);
        world.step(kFrame);
        ++frame;
    }
};

void BM_PlayerFrame(benchmark::State& state) {
    static auto level = std::make_unique<Level>(true);
    for (auto _ : state) level->step();
    state.SetItemsProcessed(state.iterations());
    if (level->player) state.counters["x"] = level->player->transform().position().x;
}
BENCHMARK(BM_PlayerFrame);

void BM_LevelFrameWithoutPlayer(benchmark::State& state) {
    static auto level = std::make_unique<Level>(false);
    for (auto _ : state) level->step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelFrameWithoutPlayer);

}  // namespace
