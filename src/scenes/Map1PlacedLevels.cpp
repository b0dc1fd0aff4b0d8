// The first map's placed levels and its closing talk scene.
#include "scenes/Map1PlacedLevels.h"

#include <string>

#include "levelplay/Env_1Level10EndDetectorScript.h"
#include "levelplay/LevelHandlerScript.h"
#include "levelplay/LevelPlacemenetManager.h"
#include "levelplay/TextWriters.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "progress/MMStatsHolder.h"
#include "scenes/LevelGeometry.h"
#include "scenes/LevelWidgets.h"
#include "words/GameMode.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;
using hud::child;
using hud::label;

namespace {

void marker(GameObject& o, Vec4 color) {
    auto& r = o.addComponent<ShapeRenderer>();
    r.shape = Shape::Cylinder;
    r.size = Vec3(1.2f, 0.1f, 1.2f);
    r.color = color;
    r.castShadows = false;
}

// The police chief, waiting for the player: walking into his volume starts the talk, whose end
// opens mission complete.
void talkScene(World& w, GameObject& level, Vec3 at) {
    GameObject& chief = addPoint(w, level, "PoliceChief", at, 180.0f);
    auto& body = chief.addComponent<ShapeRenderer>();
    body.shape = Shape::Capsule;
    body.size = Vec3(0.6f, 1.8f, 0.6f);
    body.offset = Vec3(0.0f, 0.9f, 0.0f);
    body.color = Vec4(0.1f, 0.15f, 0.45f, 1.0f);
    auto& volume = chief.addComponent<BoxCollider>();
    volume.setSize(Vec3(4.0f, 2.5f, 4.0f));
    volume.setCenter(Vec3(0.0f, 1.25f, 0.0f));
    volume.setTrigger(true);
    auto& animator = chief.addComponent<Animator>();
    AnimatorController c;
    c.parameters = {{"isTalk", AnimatorParameterType::Trigger}};
    c.states = {{"Idle", 1.0f, true},
                {"Talk", kMap1TalkLength, false, 1.0f, {{1.0f, true, "TriggerMissionCompleteScreen"}}}};
    c.transitions = {{"Idle", "Talk", {{"isTalk"}}}};
    animator.setController(std::move(c));

    auto& ending = chief.addComponent<levelplay::Env_1Level10EndDetectorScript>();
    ending.policeChiefAnimator = &animator;
    ending.tpsPlayerPos = &addPoint(w, level, "TalkPlace", at + Vec3(0.0f, 0.0f, 2.5f));
    GameObject& beacon = child(w, level, "ChiefBeacon");
    beacon.transform().setPosition(chief.transform().position());
    marker(beacon, Vec4(0.2f, 0.5f, 1.0f, 0.8f));
    ending.effect = &beacon;
    GameObject& talkView = child(w, level, "TalkView", false);
    talkView.transform().setPosition(at + Vec3(2.0f, 1.6f, 5.0f));
    // The chief's words, typed along the bottom of the screen while he talks.
    GameObject& subtitles = child(w, talkView, "Subtitles");
    subtitles.addComponent<Canvas>().sortOrder = 8;
    RectTransform::of(subtitles).stretch();
    Text& words = label(w, subtitles, "Line", {0.5f, 0.0f}, {0.0f, 90.0f}, "", 28, {900.0f, 48.0f});
    words.gameObject().addComponent<AudioSource>().clip = w.service<AudioClips>().add("typeKey", 0.05f);
    words.gameObject().addComponent<levelplay::TextWriters>().story = kMap1ChiefLine;
    ending.cutSceneData = {&talkView};
}

}  // namespace

void buildMap1PlacedLevels(World& w, const MapLayout& map) {
    // The fights up the middle of the compound, the way out at the player's start, the chief by the dock.
    buildMapPlacedLevels(w, map, {{0.0f, 0.05f, 20.0f}, {0.0f, 0.0f, -4.0f}, {0.0f, 0.05f, -14.0f}, {6.0f, 0.1f, -26.0f}});
}

void buildMapPlacedLevels(World& w, const MapLayout& map, const PlacedLevelPlaces& places) {
    // The placed levels belong to the first solo missions; later levels are fought without them.
    if (auto* holder = progress::MMStatsHolder::Instance.get();
        holder && (words::gameMode(holder->selectedMode) != words::GameMode::Solo ||
                   holder->selectedLevelID >= kMap1PlacedLevels))
        return;
    GameObject& container = w.createObject("EnemyContainer", &map.root->transform());
    container.setTag(words::kEnemyContainerTag);
    // Its first child shows after the mission description's OK; it holds the placed levels.
    GameObject& placed = child(w, container, "PlacedLevels", false);
    auto& manager = container.addComponent<levelplay::LevelPlacemenetManager>();
    AudioClips& clips = w.service<AudioClips>();
    for (int i = 0; i < kMap1PlacedLevels; ++i) {
        GameObject& level = child(w, placed, "Level" + std::to_string(i), false);
        auto& script = level.addComponent<levelplay::LevelHandlerScript>();
        // A marker where the fight is, and the way out once it is over.
        GameObject& objective =
            addPoint(w, level, "Objective", places.firstObjective + places.objectiveStep * static_cast<float>(i % 5));
        objective.setActive(false);
        marker(objective, Vec4(1.0f, 0.3f, 0.1f, 0.6f));
        GameObject& exit = addPoint(w, level, "Exit", places.exit);
        exit.setActive(false);
        marker(exit, Vec4(0.2f, 0.9f, 0.3f, 0.6f));
        script.objEnableOnStart = {&objective};
        script.objToEnableOnAllKills = {&exit};
        script.objDisableOnStart = {};
        if (i == kMap1TalkLevel) talkScene(w, level, places.chief);
        manager.levels.emplace_back(&level);
        manager.EnemiesInLevel.push_back(map1PlacedKills(i));
        manager.isKillBAse.push_back(false);
        manager.instructionVO.push_back(clips.add("instructionVO" + std::to_string(i), 3.0f));
    }
}

}  // namespace scenes
