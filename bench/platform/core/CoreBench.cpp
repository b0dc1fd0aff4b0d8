// Frame cost of the engine core: behaviour hooks (beside plain virtual calls), routine resumes,
// pending scheduled calls and scene loads.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/FrameLoop.h"

using namespace platform;

namespace {

struct Trivial : Behaviour {
    int n = 0;
    void onUpdate() override { ++n; }
};

// Per behaviour: one frame with 10,000 trivial behaviours, divided by 10,000.
void BM_FrameHookPerBehaviour(benchmark::State& state) {
    World w;
    w.log().setEcho(false);
    w.time().setFixedDeltaTime(1000.0);  // frame hooks only
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) w.createObject("b").addComponent<Trivial>();
    w.step(1.0 / 60);
    for (auto _ : state) w.step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameHookPerBehaviour)->Arg(10000);

struct Stepped : Behaviour {
    int n = 0, fixed = 0;
    void onUpdate() override { ++n; }
    void onFixedUpdate() override { ++fixed; }
};

// Per behaviour, with fixed steps on (the default 0.02 s step at 60 frames a second): each frame runs
// every frame hook and, on most frames, every physics-step hook.
void BM_FrameAndFixedHookPerBehaviour(benchmark::State& state) {
    World w;
    w.log().setEcho(false);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) w.createObject("b").addComponent<Stepped>();
    w.step(1.0 / 60);
    for (auto _ : state) w.step(1.0 / 60);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameAndFixedHookPerBehaviour)->Arg(10000);

// The peer of the one above with no engine: the same behaviours, heap-allocated one by one, called
// through their virtual hooks from a plain list, with the same fixed-step accumulator.
void BM_RawVirtualCallPerBehaviour(benchmark::State& state) {
    struct Hooks {
        virtual ~Hooks() = default;
        virtual void update() = 0;
        virtual void fixedUpdate() = 0;
    };
    struct Counter final : Hooks {
        int n = 0, fixed = 0;
        void update() override { ++n; }
        void fixedUpdate() override { ++fixed; }
    };
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Hooks>> list;
    for (int i = 0; i < count; ++i) list.push_back(std::make_unique<Counter>());
    const double step = 0.02, frame = 1.0 / 60;
    double pending = 0.0;
    for (auto _ : state) {
        pending += frame;
        for (int k = 0; pending >= step - 1e-9 && k < 5; ++k, pending -= step)
            for (auto& h : list) h->fixedUpdate();
        for (auto& h : list) h->update();
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_RawVirtualCallPerBehaviour)->Arg(10000);

struct Waiter : Behaviour {
    Routine Loop() {
        for (;;) co_await nextFrame();
    }
};

// Per routine: one frame that resumes 10,000 routines each waiting a frame.
void BM_RoutineResume(benchmark::State& state) {
    World w;
    w.log().setEcho(false);
    w.time().setFixedDeltaTime(1000.0);
    const int count = static_cast<int>(state.range(0));
    auto& host = w.createObject("host").addComponent<Waiter>();
    for (int i = 0; i < count; ++i) host.startRoutine(host.Loop());
    w.step(1.0 / 60);
    uint64_t before = bench::allocationCount();
    for (auto _ : state) w.step(1.0 / 60);
    uint64_t allocs = bench::allocationCount() - before;
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_resume"] = static_cast<double>(allocs) / (static_cast<double>(state.iterations()) * count);
}
BENCHMARK(BM_RoutineResume)->Arg(10000);

struct SecondsWaiter : Behaviour {
    Routine Loop() {
        for (;;) co_await waitSeconds(1.0 / 120);
    }
};

// Per routine for scaled-seconds waits, where every frame resumes every routine.
void BM_RoutineResumeSeconds(benchmark::State& state) {
    World w;
    w.log().setEcho(false);
    w.time().setFixedDeltaTime(1000.0);
    const int count = static_cast<int>(state.range(0));
    auto& host = w.createObject("host").addComponent<SecondsWaiter>();
    for (int i = 0; i < count; ++i) host.startRoutine(host.Loop());
    w.step(1.0 / 60);
    uint64_t before = bench::allocationCount();
    for (auto _ : state) w.step(1.0 / 60);
    uint64_t allocs = bench::allocationCount() - before;
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_resume"] = static_cast<double>(allocs) / (static_cast<double>(state.iterations()) * count);
}
BENCHMARK(BM_RoutineResumeSeconds)->Arg(10000);

struct Caller : Behaviour {
    void Fire() {}
};

// One frame while 10,000 scheduled calls wait far in the future.
void BM_PendingScheduledCalls(benchmark::State& state) {
    World w;
    w.log().setEcho(false);
    w.time().setFixedDeltaTime(1000.0);
    const int count = static_cast<int>(state.range(0));
    auto& c = w.createObject("caller").addComponent<Caller>();
    for (int i = 0; i < count; ++i) c.invoke(&Caller::Fire, 1e6f + static_cast<float>(i));
    w.step(1.0 / 60);
    for (auto _ : state) w.step(1.0 / 60);
}
BENCHMARK(BM_PendingScheduledCalls)->Arg(10000);

// Scheduled calls that come due: 10,000 repeating calls, each firing every frame.
void BM_DueScheduledCalls(benchmark::State& state) {
    World w;
    w.log().setEcho(false);
    w.time().setFixedDeltaTime(1000.0);
    const int count = static_cast<int>(state.range(0));
    auto& c = w.createObject("caller").addComponent<Caller>();
    for (int i = 0; i < count; ++i) c.invokeRepeating(&Caller::Fire, 0.0f, 0.001f);
    w.step(1.0 / 60);
    for (auto _ : state) w.step(1.0 / 60);
    state.counters["ns_per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DueScheduledCalls)->Arg(10000);

// Loading a scene of 1,000 objects (each with a behaviour), replacing the previous one.
void BM_SceneLoad(benchmark::State& state) {
    World w;
    w.log().setEcho(false);
    const int count = static_cast<int>(state.range(0));
    auto build = [count](World& world) {
        GameObject* group = nullptr;
        for (int i = 0; i < count; ++i) {
            if (i % 10 == 0) group = &world.createObject("group");
            GameObject& o = world.createObject("thing", &group->transform());
            o.transform().setLocalPosition(Vec3(static_cast<float>(i), 0, 0));
            if (i % 10 != 0) o.addComponent<Trivial>();
        }
    };
    w.registerScene("a", build);
    w.registerScene("b", build);
    bool flip = false;
    for (auto _ : state) {
        w.loadScene(flip ? "a" : "b");
        flip = !flip;
    }
    state.counters["objects"] = static_cast<double>(w.objectCount());
}
BENCHMARK(BM_SceneLoad)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace


