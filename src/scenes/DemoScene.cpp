// The engine demonstration scenes.
#include "scenes/DemoScene.h"

#include <string>

#include "platform/services/Application.h"
#include "platform/effects/BulletTracer.h"
#include "platform/ui/Button.h"
#include "platform/core/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/effects/FloatingCombatText.h"
#include "platform/ui/Image.h"
#include "platform/core/MathUtil.h"
#include "platform/effects/MinimapMarker.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/ui/Text.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

namespace {

// Flies in a circle, turning to face where it goes.
class Orbiter : public Behaviour {
public:
    float radius = 4.0f;
    float speed = 1.0f;  // radians per second
    // The angle in radians, also the starting point on the circle; different values keep orbiters
    // of equal speed apart.
    float phase = 0.0f;

private:
    void onUpdate() override {
        // Scaled by the frame time, so the speed does not depend on the frame rate.
        phase += speed * time().deltaTime();
        Vec3 p(std::cos(phase) * radius, 1.0f, std::sin(phase) * radius);
        // The direction of travel, at right angles to the radius. At phase 0 the object is at
        // (radius, 1, 0) and heads along +z. The vector has length 1 at every phase, so
        // lookRotation never gets a zero direction.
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
    // Crates are due at about 0.5, 1.5 and 2.5 seconds, so three fall before the default switch at
    // 3 seconds.
    void onStart() override {
        invokeRepeating(&DemoDirector::DropCrate, 0.5f, 1.0f);
        startRoutine(Countdown());
    }
    void DropCrate() {
        ++cratesDropped;
        Vec3 at(world().random().range(-5.0f, 5.0f), 6.0f, world().random().range(-5.0f, 5.0f));
        // The name must match the template registered in registerDemo; without a crate, the
        // removal and the number are skipped.
        if (GameObject* crate = world().instantiate("Crate", at, Quat(1, 0, 0, 0))) {
            // Falling from 6 to 0.5 at 3 units a second takes about 1.8 seconds, so a crate rests
            // for some 0.7 seconds before it goes.
            world().destroy(*crate, 2.5f);
            world().service<FloatingCombatText>().show(*crate, cratesDropped);
        }
        // A shot from the director's post at the new crate.
        if (auto* gun = getComponent<BulletTracer>()) {
            Vec3 from = transform().position();
            gun->lifetime = 0.3f;
            // Aims at the crate's starting point. The direction is not normalised; its length is
            // passed separately as the distance. From (0, 0.5, -6) to a crate at (0, 6, 0) that is
            // about 8.1.
            gun->shoot(from, at - from, glm::length(at - from), 0.0f, true);
        }
    }
    Routine Countdown() {
        // Checked only after each half-second wait, so the switch comes at the first wake-up at or
        // past switchAfter and can be up to about half a second late.
        while (time().timeSinceLevelLoad() < switchAfter) {
            co_await waitSeconds(0.5);
            ++beats;
        }
        world().log().info("demo: " + std::to_string(cratesDropped) + " crates dropped, switching scene");
        world().loadScene(words::kDemoSecondScene);
    }
};

// Falls until it reaches the floor.
class Faller : public Behaviour {
public:
    float speed = 3.0f;

private:
    void onUpdate() override {
        Vec3 p = transform().position();
        // The lower limit holds even when a long frame would carry the crate past the floor in one
        // step.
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

// A camera above and behind the middle, looking down at it.
void addCamera(World& w, Vec3 at, Vec3 lookAt) {
    GameObject& cam = w.createObject("Main Camera");
    cam.setTag(kMainCameraTag);
    cam.transform().setPosition(at);
    // The direction is target minus position, so the two points must differ.
    cam.transform().setRotation(math::lookRotation(lookAt - at));
    cam.addComponent<Camera>().backgroundColor = Vec4(0.45f, 0.6f, 0.8f, 1.0f);
}

// Sets only shape and colour and leaves the renderer's size alone; the floor gets its dimensions
// from the object's scale instead.
void addShape(GameObject& o, Shape shape, Vec4 color) {
    auto& r = o.addComponent<ShapeRenderer>();
    r.shape = shape;
    r.color = color;
}

// The title and a quit button in the top-left corner.
void addTitle(World& w, const std::string& title) {
    GameObject& root = w.createObject("Canvas");
    root.addComponent<Canvas>();
    RectTransform::of(root).stretch();
    GameObject& panel = w.createObject("Title", &root.transform());
    RectTransform::of(panel).place({0.0f, 1.0f}, {20.0f, -20.0f}, {360.0f, 56.0f}, {0.0f, 1.0f});
    panel.addComponent<Image>().color = Vec4(0.08f, 0.1f, 0.14f, 0.8f);
    auto& label = panel.addComponent<Text>();
    label.text = title;
    label.fontSize = 28;
    label.alignment = TextAlignment::MiddleCenter;
    label.color = Vec4(1.0f);
    // Keeps the title from catching pointer input, as it is only there to be read.
    label.raycastTarget = false;
    GameObject& quit = w.createObject("Quit", &root.transform());
    // Measured from the top-left corner like the title, which ends at 20 + 56 = 76 down; starting
    // at 90 leaves a gap of 14.
    RectTransform::of(quit).place({0.0f, 1.0f}, {20.0f, -90.0f}, {160.0f, 44.0f}, {0.0f, 1.0f});
    quit.addComponent<Image>().color = Vec4(0.75f, 0.2f, 0.2f, 1.0f);
    auto& quitLabel = quit.addComponent<Text>();
    quitLabel.text = "Quit";
    quitLabel.fontSize = 22;
    quitLabel.alignment = TextAlignment::MiddleCenter;
    quitLabel.color = Vec4(1.0f);
    // The listener runs long after addTitle has returned, so it keeps a pointer to the world,
    // which also holds the button.
    World* world = &w;
    quit.addComponent<Button>().onClick.addListener([world] { world->service<Application>().quit(); });
}

}  // namespace

// Only registers builders: nothing is created until a scene is loaded or a crate is instantiated.
// The crate template has to be known before the first scene's director starts dropping.
void registerDemo(World& world) {
    world.registerTemplate("Crate", [](World& w) -> GameObject& {
        GameObject& crate = w.createObject("Crate");
        crate.addComponent<Faller>();
        addShape(crate, Shape::Box, Vec4(0.8f, 0.55f, 0.25f, 1.0f));
        return crate;
    });
    world.registerScene(words::kDemoScene, [](World& w) {
        addCamera(w, Vec3(0.0f, 9.0f, -14.0f), Vec3(0.0f, 0.0f, 0.0f));
        GameObject& floor = w.createObject("Floor");
        floor.transform().setLocalScale(Vec3(20.0f, 0.1f, 20.0f));
        addShape(floor, Shape::Box, Vec4(0.35f, 0.42f, 0.35f, 1.0f));
        const Vec4 colors[4] = {{0.9f, 0.25f, 0.2f, 1.0f}, {0.25f, 0.7f, 0.3f, 1.0f}, {0.25f, 0.45f, 0.9f, 1.0f},
                                {0.9f, 0.8f, 0.2f, 1.0f}};
        for (int i = 0; i < 4; ++i) {
            GameObject& o = w.createObject("Orbiter" + std::to_string(i));
            auto& orb = o.addComponent<Orbiter>();
            // A quarter turn apart, on circles of radius 3 to 6, so the orbiters never meet.
            // Orbiter 2 starts at half a turn with radius 5, at (-5, 1, 0).
            orb.phase = static_cast<float>(i) * math::kPi * 0.5f;
            orb.radius = 3.0f + static_cast<float>(i);
            addShape(o, Shape::Sphere, colors[i]);
            auto& marker = o.addComponent<MinimapMarker>();
            marker.kind = MarkerKind::Friend;
            marker.color = colors[i];
        }
        GameObject& director = w.createObject("Director");
        director.transform().setPosition(Vec3(0.0f, 0.5f, -6.0f));
        director.addComponent<DemoDirector>();
        // On the director's own object, because DropCrate looks for it with getComponent; without
        // it crates would still fall, but no shots would be drawn.
        director.addComponent<BulletTracer>();
        addShape(director, Shape::Cylinder, Vec4(0.2f, 0.2f, 0.22f, 1.0f));
        addTitle(w, "Engine demo");
    });
    world.registerScene(words::kDemoSecondScene, [](World& w) {
        addCamera(w, Vec3(2.0f, 4.0f, -7.0f), Vec3(2.0f, 1.0f, 0.0f));
        for (int i = 0; i < 3; ++i) {
            GameObject& s = w.createObject("Spinner" + std::to_string(i));
            s.transform().setPosition(Vec3(static_cast<float>(i) * 2.0f, 1.0f, 0.0f));
            // Gives 45, 90 and 135 degrees a second from left to right, while the colour below
            // shifts from blue to red.
            s.addComponent<Spinner>().degreesPerSecond = 45.0f * static_cast<float>(i + 1);
            addShape(s, Shape::Box, Vec4(0.3f + 0.3f * static_cast<float>(i), 0.5f, 0.9f - 0.3f * static_cast<float>(i), 1.0f));
        }
        addTitle(w, "Engine demo: second scene");
    });
}

}  // namespace scenes
