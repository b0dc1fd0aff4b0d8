// The level bootstrap.
#include "levelplay/GameSpwanerScript.h"

#include "audio/SoundHandlerScript.h"
#include "levelplay/EnemySpawner.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "platform/core/World.h"
#include "progress/MMStatsHolder.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"
#include "words/SurvivalRules.h"

namespace levelplay {

using platform::GameObject;
using words::GameMode;

namespace {

void show(const platform::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void GameSpwanerScript::onEnable() {
    world().time().setFixedDeltaTime(0.02);
    show(Env, true);
}

void GameSpwanerScript::onStart() {
    // A skip asked for before the first frame has already started the rest.
    if (!startSequence_) startSequence_ = startRoutine(StartSequence());
}

platform::Routine GameSpwanerScript::StartSequence() {
    // 1. The menu music stops.
    if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->StopMMSelectionBG();
    // 2. Without a menu holder there is neither intro nor mode.
    auto* holder = world().findObjectOfType<progress::MMStatsHolder>();
    if (!holder) {
        show(loading, true);
        co_await platform::waitSeconds(0.1);
        co_await GameplayCopy();
        co_return;
    }
    // 3. Robot invasion and survival have no intro, nor has the team match.
    const GameMode mode = words::gameMode(holder->selectedMode);
    if (mode != GameMode::RobotInvasion && mode != GameMode::Survival && mode != GameMode::TeamMatch) {
        // 4. The intro of the first two levels.
        show(CutSceneMainObj, true);
        world().time().setTimeScale(1.0f);
        const int level = holder->selectedLevelID;
        if (level == 0 || level == 1) {
            show(cutsceneSkip, true);
            co_await PlayShots(level == 0 ? playerCutScene1 : playerCutScene2);
        } else {
            show(cutsceneSkip, false);
        }
    }
    // 5, 6 and 7.
    co_await EndOfIntro();
    co_await GameplayCopy();
}

platform::Routine GameSpwanerScript::PlayShots(const std::vector<CutScnes>& shots) {
    for (const CutScnes& shot : shots) {
        show(shot.cutscene, true);
        co_await platform::waitSeconds(shot.cutsceneTime);
        show(Fader, true);
        show(shot.cutscene, false);
    }
}

platform::Routine GameSpwanerScript::EndOfIntro() {
    if (world().time().timeScale() < 1.0f) world().time().setTimeScale(1.0f);
    show(Fader, true);
    if (GameObject* o = Jungle.get()) world().destroy(*o);
    if (GameObject* o = CutSceneMainObj.get()) world().destroy(*o);
    co_await platform::waitSeconds(0.2);
    show(loading, true);
    co_await platform::waitSeconds(0.1);
}

platform::Routine GameSpwanerScript::GameplayCopy() {
    // 6. The gameplay copy: the level manager, the screens, the player and the flows start in it.
    copyMade_ = true;
    world().instantiate(words::kGamePlayDataTemplate);
    co_await platform::waitSeconds(0.8);
    // 7. Ready, then 8. the helicopter.
    Ready();
    co_await platform::waitSeconds(2.1);
    show(heli, true);
}

void GameSpwanerScript::Ready() {
    show(loading, false);
    show(pickupItems1, true);
    show(pickupItems2, true);
    if (auto* holder = world().findObjectOfType<progress::MMStatsHolder>()) {
        const GameMode mode = words::gameMode(holder->selectedMode);
        if (mode == GameMode::RobotInvasion) {
            for (const ObjectRef& o : scifiObj) show(o, true);
            for (const ObjectRef& o : otherObj) show(o, false);
        }
        if (mode == GameMode::Survival) isLastManStanding = true;
    }
    if (isLastManStanding) SurvivalSetUp();
    if (GameObject* skip = cutsceneSkip.get()) {
        if (platform::Transform* frame = skip->transform().parent()) frame->gameObject().setActive(false);
        skip->setActive(false);
    }
}

void GameSpwanerScript::SurvivalSetUp() {
    // 1. Survival spawns through its own flow, not the map's spawner.
    if (auto* spawner = world().findObjectOfType<EnemySpawner>()) world().destroy(spawner->gameObject());
    // 2. The level manager starts again in survival form, and the survival flow wakes.
    GameObject* copy = world().find(std::string(words::kGamePlayDataTemplate) + "(Clone)");
    if (!copy) return;
    auto* gm = world().findObjectOfType<GameManagerScript>();
    if (gm) {
        GameObject& manager = gm->gameObject();
        manager.setActive(false);
        gm->isLastManStanding = true;
        manager.setActive(true);
    }
    platform::Transform* set = copy->transform().child(words::kSurvivalSetChild);
    if (!set) return;
    set->gameObject().setActive(true);
    for (int i = 0; i < words::kSurvivalFlowChild; ++i)
        if (platform::Transform* c = set->child(i)) c->gameObject().setActive(false);
    platform::Transform* flowObject = set->child(words::kSurvivalFlowChild);
    if (!flowObject) return;
    flowObject->gameObject().setActive(true);
    if (auto* flow = flowObject->gameObject().getComponent<SoloModeHandlerScript>())
        if (gm) gm->totalInLevelEnemy = flow->onHoldEnemies;
}

void GameSpwanerScript::SkipCutsceneFunction() {
    // Once the gameplay copy exists, or the skip is under way, there is nothing left to skip.
    if (copyMade_ || skipped_) return;
    skipped_ = true;
    stopRoutine(startSequence_);
    startSequence_ = startRoutine(SkipSequence());
}

platform::Routine GameSpwanerScript::SkipSequence() {
    co_await EndOfIntro();
    co_await GameplayCopy();
}

}  // namespace levelplay
