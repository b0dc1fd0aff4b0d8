// The solo-style mission flow.
#include "levelplay/SoloModeHandlerScript.h"


#include <charconv>

#include "audio/AmbianceSoundPlayer.h"
#include "levelplay/EnemySpawningPointDetector.h"
#include "levelplay/GameManagerScript.h"
#include "platform/physics/SphereCollider.h"
#include "levelplay/UIManagerScript.h"
#include "menus/RankScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/services/PreferenceStore.h"
#include "platform/core/World.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"
#include "words/SurvivalRules.h"
#include "words/Tags.h"

namespace levelplay {

using platform::GameObject;
using platform::Transform;
using words::GameMode;

namespace {

// Runs a mission from its first enemy wave to its end screens. onEnable finds the shared managers,
// sets the enemy quota, places the player, schedules SpawnEnemy and lays the bombs. Further waves,
// the boss and the end sequences start when their methods are called, and the timed ones run as
// routines. onHoldEnemies, aliveEnemies and allEnemiesSpawned carry the state from wave to wave,
// while isLastManStanding switches the quota, the wave size and the choice of spawn point to
// survival rules.
void setCanvas(GameObject* o, bool on) {
    if (!o) return;
    if (auto* canvas = o->getComponent<platform::Canvas>()) canvas->setEnabled(on);
}

// The canvas of the touch controls sits on the first child of their tagged object.
GameObject* touchControlsCanvasObject(platform::World& w) {
    GameObject* top = w.findWithTag(words::kTouchControlCanvasTag);
    Transform* first = top ? top->transform().child(0) : nullptr;
    return first ? &first->gameObject() : nullptr;
}

}  // namespace

// Prefers the manager found in onEnable and falls back to the shared instance; the result can be
// null. The routines ask again after a wait instead of keeping the pointer.
UIManagerScript* SoloModeHandlerScript::screens() const {
    if (UIManagerScript* u = UIManager.get()) return u;
    return UIManagerScript::Insatnce.get();
}

// Null for a missing or childless holder. The upper end of range is excluded, so three children
// give index 0, 1 or 2.
Transform* SoloModeHandlerScript::randomChild(GameObject* holder) {
    if (!holder || holder->transform().childCount() == 0) return nullptr;
    return holder->transform().child(world().random().range(0, holder->transform().childCount()));
}

// ---- When enabled: quota, start point, first wave, bombs -----------------------------------------

void SoloModeHandlerScript::onEnable() {
    // These lookups come first: the level number and the bomb check read msh, and placing the
    // player needs GM.
    msh = world().findObjectOfType<progress::MMStatsHolder>();
    GM = world().findObjectOfType<GameManagerScript>();
    UIManager = world().findObjectOfType<UIManagerScript>();

    selectedLevelCount = msh ? msh->selectedLevelID : 1;

    platform::Random& random = world().random();
    // Integer division: level 10 gives 5 + 4 = 9, plus 0 or 1, so 9 or 10 enemies.
    enemiesInSelectedLevel = random.range(0, 2) + selectedLevelCount / 2 + 4;
    // Caps the growth: from level 44 on the sum is at least 26 and is replaced by a roll from 25
    // to 29.
    if (enemiesInSelectedLevel >= 26) enemiesInSelectedLevel = random.range(25, 30);

    if (isLastManStanding) {
        // Survival levels count from 1, so a lower number is raised before the quota is worked out
        // and before anything later reads it.
        if (selectedLevelCount <= 0) selectedLevelCount = 1;
        enemiesInSelectedLevel = words::survivalEnemyQuota(selectedLevelCount);
    }
    // SpawnEnemy counts this copy down; enemiesInSelectedLevel keeps the full quota.
    onHoldEnemies = enemiesInSelectedLevel;

    SpawnPlayerOnRandomPlace();
    invoke(&SoloModeHandlerScript::SpawnEnemy, 6.0f);
    if (!isLastManStanding) initializeBomb(selectedLevelCount);
}

void SoloModeHandlerScript::SpawnPlayerOnRandomPlace() {
    if (GameManagerScript* gm = GM.get())
        if (Transform* start = randomChild(PSpawnHolder.get())) gm->ResetPlayerFPSPosition(start);
}

// Unlike SpawnPlayerOnRandomPlace, this takes the holder's first child, so the player returns to
// the same place each time.
void SoloModeHandlerScript::ResetPlayerPos_() {
    GameManagerScript* gm = GM.get();
    GameObject* holder = PSpawnHolder.get();
    if (gm && holder)
        if (Transform* first = holder->transform().child(0)) gm->ResetPlayerFPSPosition(first);
}

// ---- Bombs ---------------------------------------------------------------------------------------

void SoloModeHandlerScript::initializeBomb(int levelNo) {
    GameObject* places = BombSpawnHolder.get();
    // Without a stats holder, or in another mode, the bomb places are switched off and spawnPs is
    // left as it was.
    if (!msh || words::gameMode(msh->selectedMode) != GameMode::BombDefusal) {
        if (places) places->setActive(false);
        return;
    }
    // Level 7 gives 7 / 3 + 1 = 3 bombs and level 17 gives 6; from level 18 on it is 6 or 7 at
    // random.
    bombInSelectedLevel = levelNo / 3 + 1;
    if (levelNo >= 18) bombInSelectedLevel = world().random().range(6, 8);

    // The bomb places: every sphere trigger on the holder and its active descendants, in hierarchy order.
    spawnPs.clear();
    if (places)
        for (platform::SphereCollider* trigger : places->getComponentsInChildren<platform::SphereCollider>())
            spawnPs.emplace_back(&trigger->gameObject());

    // Ends early when the places run out, so a scene with four places gets at most four bombs.
    for (int i = 0; i < bombInSelectedLevel && !spawnPs.empty(); ++i) {
        // Any place but the last one still free, unless it is the only one.
        const int c = static_cast<int>(spawnPs.size());
        // With four places free, range(0, 3) yields 0 to 2, so the last entry is left until it is
        // alone.
        const int index = c == 1 ? 0 : world().random().range(0, c - 1);
        if (GameObject* place = spawnPs[static_cast<size_t>(index)].get()) {
            if (GameObject* copy = world().instantiate(bomb, &place->transform()))
                copy->transform().setLocalPosition(platform::Vec3(0.0f));
            // Its trigger volume makes the bomb defusable.
            if (auto* trigger = place->getComponent<platform::SphereCollider>()) trigger->setEnabled(true);
        }
        // Removed even if the place is gone, so no place is drawn twice; what remains in spawnPs
        // are the places without a bomb, which activeBombAnim draws from.
        spawnPs.erase(spawnPs.begin() + index);
    }
}

void SoloModeHandlerScript::activeBombAnim() {
    GameObject* anim = bombPlantationAnim.get();
    if (!anim) return;
    // With no free place left the animation plays where it already stands.
    if (!spawnPs.empty()) {
        const int index = world().random().range(0, static_cast<int>(spawnPs.size()));
        if (GameObject* place = spawnPs[static_cast<size_t>(index)].get())
            anim->transform().setPosition(place->transform().position());
    }
    anim->setActive(true);
}

// ---- Waves ---------------------------------------------------------------------------------------

void SoloModeHandlerScript::UpdateEnemySpawnPoints() {
    if (auto* detector = world().findObjectOfType<EnemySpawningPointDetector>())
        EnemiesSpawnPoints = detector->GetEnemiesSpawningPoints();
}

// Releases one wave. allEnemiesSpawned is a latch: once set, further calls do nothing.
void SoloModeHandlerScript::SpawnEnemy() {
    if (allEnemiesSpawned) return;
    int waveSize = 2;
    if (isLastManStanding) {
        waveSize = 1;
        // An empty field brings three enemies instead of one; the count is reset to zero here in
        // case it fell below.
        if (aliveEnemies <= 0) {
            waveSize = 3;
            aliveEnemies = 0;
        }
    } else {
        UpdateEnemySpawnPoints();
    }

    for (int i = 0; i < waveSize && !allEnemiesSpawned; ++i) {
        if (isLastManStanding) {
            GameManagerScript* gm = GM.get();
            if (!gm) break;
            // No more once at most two kills remain to the goal.
            if (gm->totalInLevelEnemy - gm->totalKilledEnemies <= 2) {
                allEnemiesSpawned = true;
                break;
            }
            onHoldEnemies -= 1;
            // Three or more living enemies end the wave. aliveEnemies rises only once a delayed
            // spawn happens, so one wave can start several routines before the count changes.
            if (aliveEnemies > 2) break;
            startRoutine(SpawnEnemyWithDelay());
        } else {
            // A quota of 5 comes as 2, 2 and 1, the third wave setting the latch. A quota of 4
            // comes as 2 and 2, and the next call sets it without spawning.
            if (onHoldEnemies == 0) {
                allEnemiesSpawned = true;
                break;
            }
            onHoldEnemies -= 1;
            InstantiateEnemy();
        }
    }
}

platform::Routine SoloModeHandlerScript::SpawnEnemyWithDelay() {
    co_await platform::waitSeconds(4.0);
    // Checked again because other delayed spawns may have filled the field during the wait.
    if (aliveEnemies <= 2) InstantiateEnemy();
}

void SoloModeHandlerScript::InstantiateEnemy() {
    // The spawning point.
    std::vector<GameObject*> points;
    // Drops points whose objects are gone, so the picks below work on live ones.
    for (const ObjectRef& p : EnemiesSpawnPoints)
        if (GameObject* o = p.get()) points.push_back(o);
    platform::Random& random = world().random();
    Transform* at = nullptr;
    if (points.empty()) {
        // Can stay null when the fallback holder is missing or empty; the copy below is then
        // skipped.
        at = randomChild(SSpawnHolder.get());
    } else if (isLastManStanding) {
        // Out of the player's sight if possible; any point when none is far enough or the player is gone.
        std::vector<GameObject*> far;
        if (GameObject* playerObject = world().findWithTag(words::kPlayerTag))
            for (GameObject* o : points)
                if (glm::distance(o->transform().position(), playerObject->transform().position()) > 50.0f)
                    far.push_back(o);
        // A point counts as far beyond 50 units from the player. points is not empty in this
        // branch, so pick has something to choose from.
        at = &(far.empty() ? random.pick(points) : random.pick(far))->transform();
    } else {
        at = &random.pick(points)->transform();
    }

    // The template, then the copy.
    std::string enemy = GM ? GM->GetRandomEnemy() : std::string();
    // Needs both a place and a template name; GetRandomEnemy may yield an empty name, and without
    // GM it is empty too.
    if (at && !enemy.empty()) world().instantiate(enemy, at->position(), at->rotation());
    aliveEnemies += 1;
}

// ---- The solo boss -------------------------------------------------------------------------------

bool SoloModeHandlerScript::bossLevel() const {
    return msh && words::gameMode(msh->selectedMode) == GameMode::Solo && msh->selectedLevelID == 5;
}

// The cutscene needs both an unset BossCutscene preference and the solo boss level; otherwise the
// boss comes after one second.
void SoloModeHandlerScript::SpawnBoss() {
    if (platform::prefs().getInt(progress::keys::BossCutscene) == 0 && bossLevel())
        StartBossCutscene();
    else
        startRoutine(SpawnBossWithDelay(1.0f));
}

void SoloModeHandlerScript::StartBossCutscene() {
    // Outside the solo boss level the method goes on only if isBossActive was set beforehand. The
    // flag is used up just below, so such a request counts once.
    if (bossLevel()) isBossActive = true;
    if (!isBossActive) return;
    isBossActive = false;
    // The cutscene plays once per installation.
    platform::prefs().setInt(progress::keys::BossCutscene, 1);
    GameObject* cutscene = world().findWithTag(words::kBossCutsceneTag);
    GameObject* playerCanvas = world().findWithTag(words::kPlayerCanvasTag);
    GameObject* touchCanvas = touchControlsCanvasObject(world());
    // Without the cutscene the boss comes as it does once the cutscene was seen; otherwise the level
    // could never be won.
    if (!cutscene) {
        startRoutine(SpawnBossWithDelay(1.0f));
        return;
    }
    if (Transform* shots = cutscene->transform().child(0)) shots->gameObject().setActive(true);
    // Only the Canvas components are switched, the objects stay active; EndBossCutscene turns them
    // on again.
    setCanvas(touchCanvas, false);
    setCanvas(playerCanvas, false);
    // The delay also marks the cutscene: being over 1, it makes SpawnBossWithDelay call
    // EndBossCutscene after the boss is placed.
    startRoutine(SpawnBossWithDelay(15.0f));
}

platform::Routine SoloModeHandlerScript::SpawnBossWithDelay(float val) {
    co_await platform::waitSeconds(val);
    // Starts from this object's own place; a random child of SSpawnHolder replaces it only while
    // EnemiesSpawnPoints is empty.
    platform::Vec3 position = transform().position();
    platform::Quat rotation = transform().rotation();
    if (EnemiesSpawnPoints.empty())
        if (Transform* fallback = randomChild(SSpawnHolder.get())) {
            position = fallback->position();
            rotation = fallback->rotation();
        }
    if (GameManagerScript* gm = GM.get()) {
        const std::string boss = gm->GetEnemyWithID(5);
        if (!boss.empty()) world().instantiate(boss, position, rotation);
    }
    // The one-second calls started no cutscene, so there is nothing to take back.
    if (val > 1.0f) EndBossCutscene();
}

// Finds the objects by tag again instead of relying on StartBossCutscene. The canvases come back
// only where a cutscene exists; the main camera is switched on either way.
void SoloModeHandlerScript::EndBossCutscene() {
    if (GameObject* cutscene = world().findWithTag(words::kBossCutsceneTag)) {
        if (Transform* shots = cutscene->transform().child(0)) shots->gameObject().setActive(false);
        setCanvas(touchControlsCanvasObject(world()), true);
        setCanvas(world().findWithTag(words::kPlayerCanvasTag), true);
    }
    if (GameObject* camera = mainCameraReference.get()) camera->setActive(true);
}

platform::Routine SoloModeHandlerScript::InstantiateBossWithDelay(std::string gO, platform::Vec3 pos,
                                                                 platform::Quat rot, float delay) {
    // The handler may be destroyed during the wait; the reference shows that, and the routine ends
    // before it touches a member.
    platform::Ref<SoloModeHandlerScript> self(this);
    co_await platform::waitSeconds(delay);
    if (!self) co_return;
    if (!gO.empty()) world().instantiate(gO, pos, rot);
    EndBossCutscene();
}

// ---- Ambience off --------------------------------------------------------------------------------

void SoloModeHandlerScript::StopAmbienceSound() {
    // The search runs only while the list is empty; later calls reuse it, and players gone since
    // are skipped.
    if (ambiances.empty())
        for (audio::AmbianceSoundPlayer* a : world().findObjectsOfType<audio::AmbianceSoundPlayer>())
            ambiances.emplace_back(a);
    for (auto& a : ambiances)
        if (audio::AmbianceSoundPlayer* player = a.get())
            if (auto* source = player->getComponent<platform::AudioSource>()) {
                source->mute = true;
                source->setEnabled(false);
            }
    StopHelicopterSound();
}

void SoloModeHandlerScript::StopHelicopterSound() {
    // The helicopter is switched off once, as soon as there is one to switch off.
    if (!helicopterSound) return;
    if (GameObject* heli = world().findWithTag(words::kHelicopterTag)) {
        heli->setActive(false);
        helicopterSound = false;
    }
}

// ---- End sequences -------------------------------------------------------------------------------

void SoloModeHandlerScript::ShowMissionCompleteScreen() {
    StopAmbienceSound();
    // Play returns to full speed before either end sequence starts, so a slowed finish does not
    // carry over.
    world().time().setTimeScale(1.0f);
    // One sign of survival is enough: the scene, this handler's flag or the selected mode.
    if (world().activeSceneName() == words::kSurvivalScene || isLastManStanding ||
        (msh && words::gameMode(msh->selectedMode) == GameMode::Survival))
        startRoutine(showRankScreen());
    else
        startRoutine(showVictoryScreen());
}

// The banner appears after 1 s, or with slow motion after 2.4 s, or 3.4 s in last-man-standing
// play. One second later the mission-complete screen is triggered.
platform::Routine SoloModeHandlerScript::showVictoryScreen() {
    StopAmbienceSound();
    co_await platform::waitSeconds(1.0);
    if (slowMotionOn) {
        GameManagerScript* gm = GM.get();
        co_await platform::waitSeconds(gm && gm->isLastManStanding ? 2.4 : 1.4);
    }
    if (UIManagerScript* ui = screens()) {
        if (GameObject* banner = ui->victoryScreen.get()) banner->setActive(true);
        if (GameObject* rank = ui->rankScreen.get()) rank->setActive(false);
    }
    co_await platform::waitSeconds(1.0);
    if (UIManagerScript* ui = screens()) ui->TriggerScreen(UIManagerScript::kMissionCompleteScreen, 4.5f);
}

platform::Routine SoloModeHandlerScript::showRankScreen() {
    // Other behaviours may run this sequence as their own routine.
    platform::Ref<SoloModeHandlerScript> self(this);
    StopAmbienceSound();
    if (GameObject* heli = world().find("Helicopter"))
        if (auto* source = heli->getComponent<platform::AudioSource>()) source->mute = true;
    // The rank screen shows after 2 s, or 4 s with slow motion, and is read 1.5 s later. self is
    // tested after each wait, before members are used again.
    co_await platform::waitSeconds(2.0);
    if (!self) co_return;
    if (slowMotionOn) co_await platform::waitSeconds(2.0);
    if (!self) co_return;
    UIManagerScript* ui = screens();
    GameObject* rank = ui ? ui->rankScreen.get() : nullptr;
    if (rank) rank->setActive(true);
    co_await platform::waitSeconds(1.5);
    if (!self) co_return;

    // The finishing place decides: the first fifteen win.
    ui = screens();
    // Fetched again, since the screen or its manager may have gone during the wait.
    rank = ui ? ui->rankScreen.get() : nullptr;
    auto* rankScreen = rank ? rank->getComponent<menus::RankScreen>() : nullptr;
    platform::Text* label = rankScreen ? rankScreen->rankLevel.get() : nullptr;
    int place = 0;
    const std::string text = label ? label->text : std::string();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), place);
    // The whole label must be a number: "12" passes, while "12th" stops short of the end and an
    // empty label fails to parse. Either way the routine ends with no end screen.
    if (!label || ec != std::errc() || end != text.data() + text.size()) {
        world().log().error(gameObject().path() + ": the rank screen shows no whole number ('" + text +
                            "'); give the rank screen a RankScreen with its rankLevel label");
        co_return;
    }
    // Place 15 goes on to the victory sequence and place 16 to the failure screen. ui cannot be
    // null here, because the label was reached through it.
    if (place < 16)
        startRoutine(showVictoryScreen());
    else
        ui->TriggerScreen(UIManagerScript::kMissionFailedScreen, 1.0f);
}

// Goes straight to the screen manager, without silencing the ambience, restoring the time scale or
// looking at the rank.
void SoloModeHandlerScript::ShowMissionCompleteWithOutDelay() {
    if (UIManagerScript* ui = screens()) ui->TriggerScreen(UIManagerScript::kMissionCompleteScreen, 7.0f);
}

}  // namespace levelplay
