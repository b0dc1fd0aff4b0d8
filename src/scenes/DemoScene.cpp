// The engine demonstration scenes.
#include "scenes/DemoScene.h"

#include <string>

#include "platform/MathUtil.h"

namespace scenes {

using namespace platform;

namespace {

// Flies in a circle, turning to face where it goes.
class Orbiter : public Behaviour {
public:
    float radius = 4.0f;
    float speed = 1.0f;  // radians per second
    float phase = 0.0f;

private:
    void onUpdate() override {
        phase += speed * time().deltaTime();
        Vec3 p(std::cos(phase) * radius, 1.0f, std::sin(phase) * radius);
        Vec3 ahead(-std::sin(phase), 0.0f, std::cos(phase));
        transform().setPosition(p);
        transform().setRotation(math::lookRotation(ahead));
    }
};

// Drops a crate from the "Crate" template every second and counts down to the scene switch.
class DemoDirector : public Behaviour {
public:
    float switchAfter = 3.0f;
    int cratesDropped = 0;
    int beats = 0;

private:
    void onStart() override {
        invokeRepeating(&DemoDirector::DropCrate, 0.5f, 1.0f);
        startRoutine(Countdown());
    }
    void DropCrate() {
        ++cratesDropped;
        Vec3 at(world().random().range(-5.0f, 5.0f), 6.0f, world().random().range(-5.0f, 5.0f));
        if (GameObject* crate = world().instantiate("Crate", at, Quat(1, 0, 0, 0))) world().destroy(*crate, 2.5f);
    }
    Routine Countdown() {
        while (time().timeSinceLevelLoad() < switchAfter) {
            co_await waitSeconds(0.5);
            ++beats;
        }
        world().log().info("demo: " + std::to_string(cratesDropped) + " crates dropped, switching scene");
        world().loadScene(kDemoSecondScene);
    }
};

// Falls until it reaches the floor.
class Faller : public Behaviour {
public:
    float speed = 3.0f;

private:
    void onUpdate() override {
        Vec3 p = transform().position();
        p.y = std::max(0.5f, p.y - speed * time().deltaTime());
        transform().setPosition(p);
    }
};

// Spins in place, a slow heartbeat in the second scene.
class Spinner : public Behaviour {
public:
    float degreesPerSecond = 90.0f;

private:
    void onUpdate() override { transform().rotate(Vec3(0.0f, degreesPerSecond * time().deltaTime(), 0.0f)); }
};

}  // namespace

void registerDemo(World& world) {
    world.registerTemplate("Crate", [](World& w) -> GameObject& {
        GameObject& crate = w.createObject("Crate");
        crate.addComponent<Faller>();
        return crate;
    });
    world.registerScene(kDemoScene, [](World& w) {
        w.createObject("Floor").transform().setLocalScale(Vec3(20.0f, 0.1f, 20.0f));
        for (int i = 0; i < 4; ++i) {
            auto& orb = w.createObject("Orbiter" + std::to_string(i)).addComponent<Orbiter>();
            orb.phase = static_cast<float>(i) * math::kPi * 0.5f;
            orb.radius = 3.0f + static_cast<float>(i);
        }
        w.createObject("Director").addComponent<DemoDirector>();
    });
    world.registerScene(kDemoSecondScene, [](World& w) {
        for (int i = 0; i < 3; ++i) {
            GameObject& s = w.createObject("Spinner" + std::to_string(i));
            s.transform().setPosition(Vec3(static_cast<float>(i) * 2.0f, 1.0f, 0.0f));
            s.addComponent<Spinner>().degreesPerSecond = 45.0f * static_cast<float>(i + 1);
        }
    });
}

}  // namespace scenes
