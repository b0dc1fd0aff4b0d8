// Frame cost of the window at 1280x720 with 1000 shapes in view (and, in one case, a HUD of 200
// widgets, 20 tracers and 20 minimap markers over them): whole frames (events, game step, drawing
// until it is done, swap) with the game step and the drawing reported apart. Needs a
// display: run under  xvfb-run -a -s "-screen 0 1280x720x24" ./build/default/breachpoint_bench
// --benchmark_filter=Frontend  (without one the benchmarks report an error and open nothing).
// Also the first frames of the first map's level in a fresh window: opening the window, loading
// the level (its mesh from the cache folder after the first time, as at a later start of the game),
// and the first frame drawn once it is in.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <chrono>
#include <memory>

#include "frontend/WindowRunner.h"
#include "platform/navigation/Navigation.h"
#include "platform/testing/TempFolder.h"
#include "scenes/LevelBoot.h"
#include "scenes/SceneCatalog.h"
#include "platform/effects/BulletTracer.h"
#include "platform/core/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/effects/MinimapMarker.h"
#include "platform/ui/Text.h"
#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"

using namespace platform;

namespace {

// Spins its object, so the game step has a little work and the matrices change every frame.
struct Spin : Behaviour {
    float speed = 30.0f;
    void onUpdate() override { transform().rotate(Vec3(0.0f, speed * time().deltaTime(), 0.0f)); }
};

void buildScene(World& w, int count, bool mixed) {
    World::BuildScope scope(w);
    GameObject& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    cam.transform().setPosition({0.0f, 12.0f, -14.0f});
    cam.transform().setEulerAngles({35.0f, 0.0f, 0.0f});
    GameObject& floor = w.createObject("Floor");
    auto& fr = floor.addComponent<ShapeRenderer>();
    fr.shape = Shape::Plane;
    fr.size = Vec3(60.0f, 1.0f, 60.0f);
    const Shape shapes[] = {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder};
    const int across = 40;
    for (int i = 0; i < count; ++i) {
        GameObject& o = w.createObject("Shape");
        o.transform().setPosition({-20.0f + static_cast<float>(i % across), 0.5f, static_cast<float>(i / across)});
        auto& r = o.addComponent<ShapeRenderer>();
        r.shape = mixed ? shapes[i % 4] : Shape::Box;
        r.size = Vec3(0.6f);
        r.color = {0.3f + 0.7f * static_cast<float>(i % 7) / 7.0f, 0.5f, 0.3f + 0.7f * static_cast<float>(i % 5) / 5.0f, 1.0f};
        o.addComponent<Spin>().speed = static_cast<float>(10 + i % 50);
    }
}

// 100 buttons' worth of pictures and labels, tracers that never fade and markers around the camera.
void buildHud(World& w) {
    World::BuildScope scope(w);
    GameObject& canvas = w.createObject("Canvas");
    canvas.addComponent<Canvas>();
    RectTransform::of(canvas).stretch();
    for (int i = 0; i < 100; ++i) {
        GameObject& o = w.createObject("Widget", &canvas.transform());
        RectTransform::of(o).place(Vec2(0.0f), {20.0f + 124.0f * static_cast<float>(i % 10), 20.0f + 60.0f * static_cast<float>(i / 10)},
                                   {110.0f, 44.0f}, Vec2(0.0f));
        auto& image = o.addComponent<Image>();
        image.sprite.name = "btn" + std::to_string(i % 12);
        image.color.w = 0.6f;
        auto& label = o.addComponent<Text>();
        label.text = "Button " + std::to_string(i);
        label.fontSize = 16;
        label.alignment = TextAlignment::MiddleCenter;
    }
    GameObject& gun = w.createObject("Gun");
    auto& tracer = gun.addComponent<BulletTracer>();
    tracer.lifetime = 1e9f;
    for (int i = 0; i < 20; ++i) {
        Vec3 to(-10.0f + static_cast<float>(i), 0.5f, 20.0f);
        tracer.shoot(Vec3(0.0f, 2.0f, -5.0f), to - Vec3(0.0f, 2.0f, -5.0f), 30.0f, 0.0f, i % 2 == 0);
        GameObject& marked = w.createObject("Marked");
        marked.transform().setPosition(to);
        marked.addComponent<MinimapMarker>();
    }
}

void frames(benchmark::State& state, bool legacyGl, bool mixed, bool hud = false) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
        return;
    }
    World world;
    world.log().setEcho(false);
    const int count = static_cast<int>(state.range(0));
    buildScene(world, count, mixed);
    if (hud) buildHud(world);
    frontend::WindowConfig config;
    config.window.vsync = false;
    config.window.legacyGl = legacyGl;
    config.measureDraw = true;  // wait for the drawing, so its time is the real one
    frontend::WindowRunner runner(world, config);
    std::string error;
    if (!runner.open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 5; ++i) runner.frame();
    frontend::FrameStats::Times before = runner.stats().total();
    int64_t startFrames = runner.stats().frames();
    for (auto _ : state) runner.frame();
    frontend::FrameStats::Times after = runner.stats().total();
    double n = static_cast<double>(runner.stats().frames() - startFrames);
    state.counters["game_ms"] = (after.gameMs - before.gameMs) / n;
    state.counters["draw_ms"] = (after.drawMs - before.drawMs) / n;
    state.counters["draw_calls"] = runner.lastDraw().drawCalls;
    state.counters["draw_calls_2d"] = runner.canvas().drawCalls();
    state.counters["shapes"] = runner.lastDraw().objects;
    state.counters["culled"] = runner.lastDraw().culled;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Each iteration is a fresh game in a fresh window, as the executable starts it with --mode 0.
void BM_FrontendFirstFrameOfLevel(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
        return;
    }
    double openMs = 0.0, loadMs = 0.0, firstMs = 0.0, secondMs = 0.0, firstGameMs = 0.0, firstDrawMs = 0.0;
    platform::testing::TempFolder cache;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(1);
        world->log().setEcho(false);
        world->service<platform::Navigation>().setCacheFolder(cache.path());
        scenes::registerAll(*world);
        std::string error;
        const std::string scene = scenes::prepareDirectStart(*world, 0, 0, 0, error);
        frontend::WindowConfig config;
        config.window.vsync = false;
        config.playSound = false;
        config.measureDraw = true;
        auto runner = std::make_unique<frontend::WindowRunner>(*world, config);
        state.ResumeTiming();
        auto t = std::chrono::steady_clock::now();
        if (!runner->open(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        openMs += msSince(t);
        t = std::chrono::steady_clock::now();
        world->loadScene(scene);
        loadMs += msSince(t);
        t = std::chrono::steady_clock::now();
        runner->frame();
        firstMs += msSince(t);
        firstGameMs += runner->stats().total().gameMs;
        firstDrawMs += runner->stats().total().drawMs;
        t = std::chrono::steady_clock::now();
        runner->frame();
        secondMs += msSince(t);
        state.PauseTiming();
        runner.reset();
        world.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = openMs / n;
    state.counters["load_ms"] = loadMs / n;
    state.counters["first_frame_ms"] = firstMs / n;
    state.counters["load_and_first_frame_ms"] = (loadMs + firstMs) / n;
    state.counters["first_game_ms"] = firstGameMs / n;  // the first frame's game step
    state.counters["first_draw_ms"] = firstDrawMs / n;  // and its drawing
    state.counters["second_frame_ms"] = secondMs / n;
}
BENCHMARK(BM_FrontendFirstFrameOfLevel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_FrontendFrameBoxesInstanced(benchmark::State& s) { frames(s, false, false); }
void BM_FrontendFrameBoxesOneDrawEach(benchmark::State& s) { frames(s, true, false); }
void BM_FrontendFrameMixedShapesInstanced(benchmark::State& s) { frames(s, false, true); }
void BM_FrontendFrameBoxesWithHud(benchmark::State& s) { frames(s, false, false, true); }
BENCHMARK(BM_FrontendFrameBoxesInstanced)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrontendFrameBoxesOneDrawEach)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrontendFrameMixedShapesInstanced)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrontendFrameBoxesWithHud)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
