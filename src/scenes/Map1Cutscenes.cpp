// The first map's bootstrap, intro shots, helicopter and boss cutscene.
#include "scenes/Map1Cutscenes.h"

#include <span>
#include <string>

#include "levelplay/BossCutsceneManager.h"
#include "levelplay/Fade.h"
#include "levelplay/GameSpwanerScript.h"
#include "levelplay/TimeManagerScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/effects/CameraPathAnimator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/HelicopterLook.h"
#include "scenes/LevelWidgets.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;
using levelplay::CutScnes;
using levelplay::GameSpwanerScript;

namespace {

// One shot: a camera flying its path over the shot's length, shown only while the shot runs.
GameObject& shot(World& w, GameObject& parent, std::string name, const ShotFlight& f, float seconds) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.setActive(false);
    o.setTag(kMainCameraTag);
    o.addComponent<Camera>();
    auto& path = o.addComponent<CameraPathAnimator>();
    path.points = {CameraPathPoint(f.from, math::lookRotation(f.target - f.from)),
                   CameraPathPoint(f.to, math::lookRotation(f.target - f.to))};
    path.duration = seconds;
    o.transform().setPosition(f.from);
    return o;
}

std::vector<CutScnes> shots(World& w, GameObject& parent, const std::string& prefix, std::span<const ShotFlight> flights,
                            std::span<const float> seconds) {
    std::vector<CutScnes> out;
    for (size_t i = 0; i < flights.size() && i < seconds.size(); ++i)
        out.push_back({&shot(w, parent, prefix + std::to_string(i), flights[i], seconds[i]), seconds[i]});
    return out;
}

// A screen-wide overlay on its own canvas, above the gameplay's.
GameObject& overlay(World& w, std::string name, int sortOrder, bool active) {
    GameObject& o = w.createObject(std::move(name));
    o.addComponent<Canvas>().sortOrder = sortOrder;
    RectTransform::of(o).stretch();
    o.setActive(active);
    return o;
}

void shape(GameObject& o, Shape kind, Vec3 size, Vec4 color, Vec3 offset = Vec3(0.0f)) {
    auto& r = o.addComponent<ShapeRenderer>();
    r.shape = kind;
    r.size = size;
    r.color = color;
    r.offset = offset;
}

// The helicopter over the map, its rotor heard from far off.
GameObject& helicopter(World& w, Vec3 at) {
    GameObject& heli = w.createObject("Helicopter");
    heli.setTag(words::kHelicopterTag);
    heli.transform().setPosition(at);
    dressHelicopter(w, heli);
    auto& rotor = heli.addComponent<AudioSource>();
    rotor.clip = w.service<AudioClips>().add("helicopterRotor", 6.0f);
    rotor.loop = true;
    heli.setActive(false);
    return heli;
}

// Trees outside the walls that only the intro's wide shots see.
GameObject& jungle(World& w, std::span<const float> rows, float halfWidth) {
    GameObject& root = w.createObject("Jungle");
    int n = 0;
    for (float x = -halfWidth; x <= halfWidth; x += 15.0f)
        for (float z : rows) {
            GameObject& tree = w.createObject("Tree" + std::to_string(n++), &root.transform());
            tree.transform().setPosition(Vec3(x, 0.0f, z));
            shape(tree, Shape::Cylinder, Vec3(0.8f, 6.0f, 0.8f), Vec4(0.35f, 0.25f, 0.15f, 1.0f), Vec3(0, 3, 0));
            shape(child(w, tree, "Crown"), Shape::Sphere, Vec3(5.0f), Vec4(0.15f, 0.4f, 0.15f, 1.0f), Vec3(0, 7, 0));
        }
    return root;
}

}  // namespace

void buildMap1Cutscenes(World& w, const MapLayout& map) {
    // The intro: level 0 flies in over the gate and down to the player's start; level 1 circles the
    // warehouses. The boss cutscene: three shots of the north yard where the boss walks in.
    static const ShotFlight first[] = {{{0, 30, -70}, {0, 22, -45}, {0, 0, 0}},
                                       {{-30, 8, -30}, {-10, 6, 10}, {10, 2, 20}},
                                       {{10, 12, -30}, {2, 3, -20}, {0, 1.5f, -14}}};
    static const ShotFlight second[] = {{{-40, 15, 40}, {-10, 12, 45}, {-22, 4, 20}},
                                        {{40, 12, 40}, {40, 10, 0}, {22, 3, 22}}};
    static const ShotFlight boss[] = {{{0, 20, -10}, {0, 14, 10}, {0, 0, 34}},
                                      {{-14, 3, 24}, {-6, 2, 28}, {0, 1.5f, 34}},
                                      {{8, 2, 26}, {2, 1.8f, 30}, {0, 1.6f, 34}}};
    static const float treeRows[] = {-55.0f, 55.0f};
    buildMapCutscenes(w, map, {first, second, boss, Vec3(0.0f, 22.0f, 30.0f), treeRows, 60.0f});
}

void buildMapCutscenes(World& w, const MapLayout& map, const MapCutscenes& flights) {
    // The level starts at normal speed, whatever the last scene left, before its gameplay comes.
    w.createObject("TimeManager").addComponent<levelplay::TimeManagerScript>();
    GameObject& boot = w.createObject("GameSpawner");
    auto& spawner = boot.addComponent<GameSpwanerScript>();
    spawner.Env = map.root;

    GameObject& intro = w.createObject("CutSceneMainObj");
    intro.setActive(false);
    spawner.playerCutScene1 = shots(w, intro, "IntroShotA", flights.firstIntro, kMap1FirstIntro);
    spawner.playerCutScene2 = shots(w, intro, "IntroShotB", flights.secondIntro, kMap1SecondIntro);
    spawner.CutSceneMainObj = &intro;
    spawner.Jungle = flights.backdrop ? &flights.backdrop(w) : &jungle(w, flights.treeRows, flights.treeHalfWidth);

    // The skip button, top right in its frame, shown only while the intro plays.
    GameObject& skipCanvas = overlay(w, "CutsceneCanvas", 20, true);
    GameObject& frame = widget(w, skipCanvas, "SkipFrame", {1.0f, 1.0f}, {-110.0f, -50.0f}, {180.0f, 64.0f});
    Button& skip = button(w, frame, "BtnSkip", kCentre, {0.0f, 0.0f}, "Skip", false);
    onClick(skip, spawner, [](GameSpwanerScript& s) { s.SkipCutsceneFunction(); });
    spawner.cutsceneSkip = &skip.gameObject();

    // The fade between shots, and the loading panel while the gameplay comes.
    GameObject& fader = overlay(w, "Fader", 25, false);
    Image& black = panel(fullScreen(w, fader, "Image"), Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    black.raycastTarget = false;
    auto& fade = fader.addComponent<levelplay::Fade>();
    fade.fadeImage = &black;
    fade.fadeLength = 0.6f;
    spawner.Fader = &fader;
    GameObject& loading = overlay(w, "LoadingPanel", 30, false);
    panel(fullScreen(w, loading, "Backdrop"), Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    label(w, loading, "Caption", kCentre, {0.0f, 0.0f}, "Loading...", 32, {400.0f, 60.0f}).color = kWhite;
    spawner.loading = &loading;

    // The map's pick-ups come with the gameplay.
    spawner.pickupItems1 = &w.createObject("PickupItems1");
    spawner.pickupItems1->setActive(false);
    spawner.pickupItems2 = &w.createObject("PickupItems2");
    spawner.pickupItems2->setActive(false);
    spawner.heli = &helicopter(w, flights.helicopter);

    // The boss cutscene.
    GameObject& boss = w.createObject("BossCutscene");
    boss.setTag(words::kBossCutsceneTag);
    GameObject& bossShots = child(w, boss, "Shots", false);
    auto& manager = bossShots.addComponent<levelplay::BossCutsceneManager>();
    for (size_t i = 0; i < flights.boss.size() && i < std::size(kMap1BossShots); ++i) {
        manager.cutsceneObjects.emplace_back(
            &shot(w, bossShots, "BossShot" + std::to_string(i), flights.boss[i], kMap1BossShots[i]));
        manager.cutsceneTimes.push_back(kMap1BossShots[i]);
    }
}

}  // namespace scenes
