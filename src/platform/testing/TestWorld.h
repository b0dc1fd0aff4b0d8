// Test helpers: a world of its own per test, small scenes built in place, input, and time advanced
// by whole frames at a fixed frame time.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/FrameLoop.h"

namespace platform::testing {

class TestWorld {
public:
    explicit TestWorld(uint64_t seed = 1, double frameTime = 1.0 / 60.0) : world(seed), frameTime(frameTime) {
        world.log().setEcho(false);
    }

    World world;
    double frameTime;

    // An object at the top of the scene (or under `parent`), created at once.
    GameObject& object(std::string name, GameObject* parent = nullptr) {
        return world.createObject(std::move(name), parent ? &parent->transform() : nullptr);
    }
    // Builds objects inside a build scope: their hooks run when `build` returns, after the fields
    // were set.
    void build(const std::function<void()>& f) {
        World::BuildScope scope(world);
        f();
    }

    void frame() { world.step(frameTime); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(frameTime);
    }
    // Runs enough whole frames to cover `s` seconds of real time.
    void seconds(double s) { frames(static_cast<int>(std::ceil(s / frameTime - 1e-9))); }
    // Runs frames until `done()` is true or `maxFrames` have passed; returns whether it came true.
    bool until(const std::function<bool()>& done, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    Input& input() { return world.input(); }
    void press(std::string_view button, InputGroup g = InputGroup::Touch) { world.input().press(g, button); }
    void release(std::string_view button, InputGroup g = InputGroup::Touch) { world.input().release(g, button); }
    void axis(std::string_view name, float v, InputGroup g = InputGroup::Touch) { world.input().setAxis(g, name, v); }

    Time& time() { return world.time(); }
    Log& log() { return world.log(); }
};

}  // namespace platform::testing
