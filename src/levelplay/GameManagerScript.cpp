// The level manager: level start, countdown, tallies, goal check, enemy choice, bomb intro, and its
// services to the rest of the level.
#include "levelplay/GameManagerScript.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "audio/AmbianceSoundPlayer.h"
#include "audio/SoundHandlerScript.h"
#include "levelplay/AlivePanelController.h"
#include "levelplay/LevelPlacemenetManager.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "levelplay/Timer.h"
#include "levelplay/UIManagerScript.h"
#include "levelplay/messageController.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/CameraPathAnimator.h"
#include "platform/effects/FloatingCombatText.h"
#include "platform/core/MathUtil.h"
#include "platform/services/PreferenceStore.h"
#include "platform/core/Utf8.h"
#include "platform/core/World.h"
#include "player/camerarotate.h"
#include "player/playerrotate.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "teammatch/TDMTimeHandlerScript.h"
#include "words/GameMode.h"
#include "words/SurvivalRules.h"
#include "words/Tags.h"

namespace levelplay {

using platform::GameObject;
using progress::MMStatsHolder;
using words::GameMode;
namespace keys = progress::keys;

// Enabling this object starts the level for the mode, map and level held by MMStatsHolder: it
// switches on the mode's objects, sets the totals and launches a countdown. From then on
// SetEnemyCounter is the centre: it redraws the counters, compares the tallies with the totals,
// ends the level or asks the solo flow for more enemies. The totals must therefore be set before
// it is called. isLastManStanding switches the counter, the countdown, the spawning and the enemy
// choice to survival rules. Timed sequences run as routines, so calls that start them return
// before they finish.
platform::InstanceSlot<GameManagerScript> GameManagerScript::Instance;

namespace {

// The bomb-defusal clock: 90 s and 15 s more for each bomb.
float bombDefusalClock(int bombs) { return 90.0f + 15.0f * static_cast<float>(bombs); }

void activate(const GameManagerScript::ObjectRefs& list, int index) {
    // A map number with no entry in the list switches nothing on, so a level can lack map objects
    // without failing here.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (GameObject* o = list[static_cast<size_t>(index)].get()) o->setActive(true);
}

void show(const GameManagerScript::ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

// The mission-description box: the panel that holds the description's text.
GameManagerScript::ObjectRef descriptionBox(const platform::Ref<platform::RichText>& text) {
    platform::Transform* box = text ? text->transform().parent() : nullptr;
    return box ? &box->gameObject() : nullptr;
}

}  // namespace

// ---- Finding the managers ------------------------------------------------------------------------

void GameManagerScript::FindAllObjects() {
    // Each search runs only while its reference is empty. That makes the method cheap to repeat,
    // and it is called again after objects are switched on and at every physics step to pick up
    // managers that were not there before.
    if (!shs) shs = world().findObjectOfType<audio::SoundHandlerScript>();
    if (!mM) mM = world().findObjectOfType<MMStatsHolder>();
    if (!apc) apc = world().findObjectOfType<AlivePanelController>();
    if (!tdmTimeHandler) tdmTimeHandler = world().findObjectOfType<teammatch::TDMTimeHandlerScript>();
    if (!soloMode) soloMode = world().findObjectOfType<SoloModeHandlerScript>();
}

UIManagerScript* GameManagerScript::screens() const {
    // The assigned reference wins; the shared instance is only the fallback, and the result can
    // still be null, so callers test it.
    if (UIManagerScript* u = uim.get()) return u;
    return UIManagerScript::Insatnce.get();
}

audio::SoundHandlerScript* GameManagerScript::director() const {
    if (audio::SoundHandlerScript* d = shs.get()) return d;
    return audio::SoundHandlerScript::Insatnce.get();
}

void GameManagerScript::SetAll(const ObjectRefs& list, bool on) {
    for (const ObjectRef& o : list) show(o, on);
}

bool GameManagerScript::LevelGetsGun(int level) const {
    return std::find(LevelsToGetGun.begin(), LevelsToGetGun.end(), level) != LevelsToGetGun.end();
}

// ---- Creation: the start report ------------------------------------------------------------------

void GameManagerScript::onAwake() {
    FindAllObjects();
    StartReport();
}

void GameManagerScript::StartReport() {
    MMStatsHolder* holder = mM.get();
    if (!holder) return;
    const std::string map = std::to_string(holder->selectedEnvID);
    const std::string level = std::to_string(holder->selectedLevelID);
    std::string text;
    // Map 1, level 3 in solo gives "Solo_Env 1 Level 3 Start". Team match leaves the map out, and
    // a mode without a case sends no report.
    switch (words::gameMode(holder->selectedMode)) {
        case GameMode::Solo: text = "Solo_Env " + map + " Level " + level + " Start"; break;
        case GameMode::TeamMatch: text = "TDM Level " + level + " Start"; break;
        case GameMode::RobotInvasion: text = "Scifi_Env " + map + " Level " + level + " Start"; break;
        case GameMode::BombDefusal: text = "Bomb Diffusal_Env " + map + " Level " + level + " Start"; break;
        case GameMode::Survival: text = "Survival_Env " + map + " Level " + level + " Start"; break;
        default: return;
    }
    world().service<platform::Analytics>().progressionEvent(platform::ProgressionStatus::Start, text);
}

// ---- The level start -----------------------------------------------------------------------------

void GameManagerScript::onEnable() {
    FindAllObjects();
    // The slot is taken before StartLevel, so objects that StartLevel switches on can already
    // reach this manager through Instance.
    Instance.take(this);
    // The look turns at the player's saved touch sensitivity.
    ToSetTouchSensitivity(platform::prefs().getFloat(keys::sensitivity));
    StartLevel();
    // The level's opening line.
    if (auto* d = audio::SoundHandlerScript::Insatnce.get()) d->TriggerAtStartVO();
}

void GameManagerScript::StartLevel() {
    MMStatsHolder* holder = MMStatsHolder::Instance.get();
    // Without a stats holder there is no mode to start: no countdown runs and no totals are set.
    if (!holder) return;
    const GameMode mode = words::gameMode(holder->selectedMode);
    const int map = holder->selectedEnvID;
    const int level = holder->selectedLevelID;

    // The weapon-unlock announcement of the solo levels before a weapon reward.
    if (mode == GameMode::Solo && !firstTime) {
        auto& store = platform::prefs();
        auto announce = [&](int panel) {
            // The panel is filled in and given its voice clip while it waits;
            // ActivateWeaponUnlockPanel shows it 10 seconds later.
            SetWeaponPanel(panel);
            if (GameObject* p = weaponMessagePanel.get())
                if (auto* source = p->getComponent<platform::AudioSource>())
                    if (static_cast<size_t>(panel) < weaponMessageVoiceOvers.size())
                        source->clip = weaponMessageVoiceOvers[static_cast<size_t>(panel)];
            startRoutine(ActivateWeaponUnlockPanel());
            // Set so that enabling this object again does not announce a second time.
            firstTime = true;
        };
        // Each announcement is skipped once its weapon is stored as 1. The two level pairs do not
        // overlap, so one start announces at most one weapon: level 4 can bring panel 0, level 7
        // panel 1.
        if (store.getInt(keys::ScarRifle) != 1 && (level == 2 || level == 4)) announce(0);
        if (store.getInt(keys::HMG) != 1 && (level == 7 || level == 11)) announce(1);
    }

    // Robot invasion fights the robots.
    if (mode == GameMode::RobotInvasion) {
        // The list is swapped before the solo flow's objects are switched on below, so templates
        // picked from then on are robots. Enemies keeps the robots afterwards.
        Enemies = ScifiRobots;
        show(playerDamageScifi, true);
    }

    switch (mode) {
        case GameMode::Solo:
        case GameMode::RobotInvasion:
            show(soloModeHolder, true);
            FindAllObjects();  // the flow just came to life
            if (auto* d = director()) d->TriggerGameplay(map);
            activate(soloEnvData, map);
            // The total has to be in place before SetEnemyCounter, which tests kills for equality
            // with it: 0 kills of 0 would already count as a met goal.
            if (auto* flow = soloMode.get()) totalInLevelEnemy = flow->enemiesInSelectedLevel;
            // Besides drawing "0/n", this opening call takes one off the flow's aliveEnemies and
            // asks for a wave if that leaves 0.
            SetEnemyCounter();
            show(timerObj, false);
            startRoutine(Countdown());
            break;
        case GameMode::TeamMatch:
            if (auto* d = director()) d->TriggerGameplay(map);
            // Team match sets no enemy total and makes no goal check here; it only brings its own
            // manager and map objects to life.
            show(TDMManager, true);
            activate(TDMEnvDataHolde, map);
            show(timerObj, false);
            startRoutine(Countdown());
            break;
        case GameMode::BombDefusal:
            timerRef = getComponent<Timer>();
            show(soloModeHolder, true);
            FindAllObjects();
            if (auto* d = director()) d->TriggerGameplay(map);
            activate(soloEnvData, map);
            if (auto* flow = soloMode.get()) {
                totalInLevelEnemy = flow->enemiesInSelectedLevel;
                totalInLevelBomb = flow->bombInSelectedLevel;
            }
            SetEnemyCounter();
            show(bombCounterObj, true);
            show(timerObj, true);
            // The clock already runs through the intro.
            if (Timer* clock = timerRef.get()) {
                // Three bombs give 90 + 45 = 135 seconds. StartTimer sets the same value again
                // when the intro ends, so the seconds spent on the intro are given back to the
                // player.
                clock->timeLeft = bombDefusalClock(totalInLevelBomb);
                clock->stop = false;
            }
            startRoutine(OnBombDiffusalStart());
            break;
        case GameMode::Survival:
            // Survival only raises the flag here; its setup is the block after the switch, which
            // tests the flag and not the mode.
            isLastManStanding = true;
            break;
        default:
            break;
    }

    if (isLastManStanding) {
        if (auto* d = director()) d->TriggerGameplay(map);
        totalInLevelEnemy = words::survivalEnemyQuota(level);
        timerRef = getComponent<Timer>();
        // The time grows by three minutes a level: level 2 gets 720 + 360 = 1080 seconds.
        if (Timer* clock = timerRef.get()) clock->timeLeft = 720.0f + 180.0f * static_cast<float>(level);
        ShowKillCounter();
        // The clock waits, hidden, for the countdown.
        show(timerObj, false);
        // Countdown clears this again after "GO!", so the start sequence costs the player no
        // survival time.
        if (Timer* clock = timerRef.get()) clock->stop = true;
        startRoutine(Countdown());
        if (auto* clock = tdmTimeHandler.get()) clock->gameObject().setActive(true);
        if (MMStatsHolder::Instance && UIManagerScript::Insatnce)
            if (auto* label = UIManagerScript::Insatnce->LevelsNumber.get()) label->text = std::to_string(level);
    }
}

// ---- The start countdown -------------------------------------------------------------------------

platform::Routine GameManagerScript::Countdown() {
    // Held as a reference across the waits below and resolved again at the end, because the object
    // found now may be gone by then.
    platform::Ref<GameObject> messageObject;
    if (isLastManStanding) {
        messageObject = world().find("MessageController");
        if (GameObject* m = messageObject.get()) m->setActive(true);
    }
    show(countDownObj, true);
    // p decides when the loop ends and r only feeds the label. In survival the loop lasts 4
    // seconds while r runs out after 3, so the label keeps its last number for about the final
    // second before "GO!".
    float p = 0.0f;
    const float D = isLastManStanding ? 4.0f : 3.0f;
    float r = 3.0f;
    // From its first frame the label counts down, ticking while the tick sound is free.
    do {
        const float dt = time().deltaTime();
        p += dt / D;
        r -= dt;
        if (r > 0.0f) {
            if (auto* label = countdownTxt.get()) {
                // The number is rounded, not cut: 2.6 left shows 3 and 2.4 shows 2.
                label->text = std::to_string(platform::math::roundToInt(r));
                if (auto* tick = label->getComponent<platform::AudioSource>())
                    if (!tick->isPlaying()) tick->play();
            }
        }
        co_await platform::nextFrame();
    } while (p <= 1.0f);

    if (auto* label = countdownTxt.get()) {
        label->color = platform::Vec4(0.0f, 1.0f, 0.0f, 1.0f);
        label->text = "GO!";
    }
    if (auto* d = director()) d->letsGoVOPlay();
    co_await platform::waitSeconds(1.0);

    show(countDownObj, false);
    // Started as a routine of its own, so the steps below do not wait for its 2 seconds.
    if (auto* d = director()) startRoutine(d->PlayAfter321WithDelay(2.0f));

    // This undoes what StartLevel held back for survival: the clock is shown and released, and the
    // message panel opened with the countdown is closed.
    if (isLastManStanding) {
        if (auto* panel = apc.get()) panel->Enable();
        show(timerObj, true);
        if (Timer* clock = timerRef.get()) clock->stop = false;
        if (auto* clock = tdmTimeHandler.get()) clock->gameObject().setActive(true);
        if (GameObject* m = messageObject.get())
            if (auto* messages = m->getComponent<messageController>())
                if (GameObject* panel = messages->messagePanel.get()) panel->setActive(false);
    }
}

// ---- Counters and the goal check -----------------------------------------------------------------

void GameManagerScript::ShowKillCounter() {
    platform::Text* counter = enemiesCounter.get();
    if (!counter) return;
    if (isLastManStanding) {
        // Survival shows the player's place among those left instead of a kill tally. onUpdate
        // redraws it each frame, so it follows the kills without a call to SetEnemyCounter.
        counter->text = std::to_string(words::survivalPlace(totalInLevelEnemy, totalKilledEnemies));
        // The counter's caption is the second child of its parent.
        if (platform::Transform* parent = counter->transform().parent())
            if (platform::Transform* caption = parent->child(1))
                if (auto* label = caption->gameObject().getComponent<platform::Text>()) label->text = "Alive:";
    } else {
        counter->text = std::to_string(totalKilledEnemies) + "/" + std::to_string(totalInLevelEnemy);
    }
}

void GameManagerScript::SetEnemyCounter() {
    // The label is drawn before the goal check, so a total raised by the boss step below shows
    // only at the next call.
    ShowKillCounter();

    MMStatsHolder* slotHolder = MMStatsHolder::Instance.get();
    MMStatsHolder* holder = mM.get();
    if (slotHolder && words::gameMode(slotHolder->selectedMode) == GameMode::BombDefusal) {
        // Bomb defusal: every enemy down and every bomb defused.
        if (auto* label = bombCounter.get())
            label->text = std::to_string(totalBombDiffused) + "/" + std::to_string(totalInLevelBomb);
        // Both tallies must match, whichever comes last: with 10 enemies and 3 bombs, the third
        // bomb at 9 kills leaves the level open until the tenth kill.
        if (totalKilledEnemies == totalInLevelEnemy && totalBombDiffused == totalInLevelBomb) {
            levelGoalMet = true;
            if (LevelGetsGun(slotHolder->selectedLevelID)) {
                // A level that awards a weapon goes through the victory and reward screens here;
                // other levels go to the flow's mission-complete screen.
                startRoutine(EnableRewardScreen());
            } else {
                gameover = false;
                if (auto* flow = soloMode.get()) flow->ShowMissionCompleteScreen();
            }
        }
    } else if (totalKilledEnemies == totalInLevelEnemy) {
        // With no holder the level counts as 0 and not solo, so the goal is met as soon as the
        // kills reach the total.
        const int level = holder ? holder->selectedLevelID : 0;
        const bool solo = holder && words::gameMode(holder->selectedMode) == GameMode::Solo;
        // In solo level 6 with 10 enemies, the tenth kill finds canSpawnBoss false and takes the
        // else branch: the total becomes 11 and the boss is spawned further down in this same
        // call. The eleventh kill comes back with canSpawnBoss true and completes the level.
        if (canSpawnBoss || !solo || level < 5 || level > 9) {
            levelGoalMet = true;
            if (Timer* clock = timerRef.get()) clock->stop = true;
            // Normal speed is restored, so a changed time scale does not carry over into the end
            // screens.
            world().time().setTimeScale(1.0f);
            if (holder && LevelGetsGun(level) && !isLastManStanding) {
                startRoutine(EnableRewardScreen());
            } else if (auto* flow = soloMode.get()) {
                flow->ShowMissionCompleteScreen();
            }
        } else {
            // Solo levels 5 to 9: the boss must fall too.
            canSpawnBoss = true;
            totalInLevelEnemy += 1;
        }
    }

    SoloModeHandlerScript* flow = soloMode.get();
    if (flow) {
        flow->killedEnemies = totalKilledEnemies;
        // Each call counts as one enemy less, whatever caused it. Calling this method just to
        // refresh the label would bring the next wave early.
        flow->aliveEnemies -= 1;
    }

    // The next wave, or the boss.
    if (isLastManStanding) {
        // Survival tops up while up to two enemies are still standing, which keeps the pressure
        // on; the other modes wait until the wave is down to exactly 0.
        if (flow && flow->aliveEnemies <= 2) flow->SpawnEnemy();
    } else if (canSpawnBoss && !bossSpawned) {
        // canSpawnBoss stays true after the boss is out, so this second flag is what keeps later
        // calls from spawning another. It is set before SpawnBoss, which also covers a call that
        // comes back here from inside it.
        bossSpawned = true;
        if (flow) flow->SpawnBoss();
    } else if (flow && flow->aliveEnemies == 0) {
        flow->SpawnEnemy();
    }
}

// ---- Enemy templates -----------------------------------------------------------------------------

std::string GameManagerScript::GetRandomEnemy() {
    // Kept as a signed number, so that n - 2 on a very short list goes negative instead of
    // wrapping to a huge value.
    const int n = static_cast<int>(Enemies.size());
    platform::Random& random = world().random();
    int index = 0;
    if (isLastManStanding) {
        // Four ordinary enemies, then a boss, the two bosses taking turns.
        if (enemyCounterSurvival > 3) {
            if (boss2) {
                boss2 = false;
                index = 5;
            } else {
                boss2 = true;
                index = 4;
            }
            enemyCounterSurvival = 0;
        } else {
            enemyCounterSurvival += 1;
            index = random.range(0, n - 2);
        }
    } else if (MMStatsHolder* holder = MMStatsHolder::Instance.get()) {
        const int level = holder->selectedLevelID;
        // The bound decides how much of the list can be drawn. With six names it is 4 at level 0,
        // 5 for solo levels 1 to 8 and for other modes above level 0, and 6 from solo level 9 on.
        int B = n;
        if (level <= 0)
            B = n - 2;
        else if (words::gameMode(holder->selectedMode) != GameMode::Solo || level <= 8)
            B = n - 1;
        index = random.range(0, B);
    } else {
        index = random.range(0, n - 2);
    }
    return GetEnemyWithID(index);
}

std::string GameManagerScript::GetEnemyWithID(int enemiyID) {
    // An index outside the list gives an empty name. This also covers the fixed boss indices 4 and
    // 5 when the list is shorter than six.
    if (enemiyID < 0 || enemiyID >= static_cast<int>(Enemies.size())) return {};
    return Enemies[static_cast<size_t>(enemiyID)];
}

void GameManagerScript::TriggerAtBombDiffuseVo() {
    // There must be at least one clip before a random one is picked.
    if (bombDiffuseVo.empty()) return;
    if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(world().random().pick(bombDiffuseVo));
}

// ---- The bomb-defusal intro ----------------------------------------------------------------------

platform::Routine GameManagerScript::OnBombDiffusalStart() {
    // The sequence is 0.3 seconds of play, 5.5 seconds with the controls hidden for the planting,
    // then the controls return and the countdown begins.
    co_await platform::waitSeconds(0.3);
    // The bombs are planted while the controls are away.
    if (UIManagerScript* ui = screens()) SetAll(ui->controllerUI, false);
    if (auto* flow = soloMode.get()) flow->activeBombAnim();
    co_await platform::waitSeconds(5.5);
    if (UIManagerScript* ui = screens()) SetAll(ui->controllerUI, true);
    // The countdown runs alongside, not before, the next line: StartTimer resets the clock at
    // once, and the clock runs while the countdown is still on screen.
    startRoutine(Countdown());
    StartTimer();
}

void GameManagerScript::StartTimer() {
    MMStatsHolder* holder = mM.get();
    if (!holder) return;
    Timer* clock = timerRef.get();
    if (!clock) return;
    // Only bomb defusal recomputes its time. In another mode the clock starts from whatever
    // timeLeft already holds.
    if (words::gameMode(holder->selectedMode) == GameMode::BombDefusal)
        clock->timeLeft = bombDefusalClock(totalInLevelBomb);
    clock->stop = false;
    clock->StartTimer(clock->timeLeft);
}

// ---- Each frame and each physics step ------------------------------------------------------------

void GameManagerScript::onUpdate() {
    if (isLastManStanding) ShowKillCounter();
}

// Managers that appear after the start are picked up here; references already filled are skipped.
void GameManagerScript::onFixedUpdate() { FindAllObjects(); }

// ---- The weapon-unlock announcement and the weapon reward ----------------------------------------

void GameManagerScript::SetWeaponPanel(int val) {
    // 0 selects the "Scar L" panel and any other value the "HMG" one, the same order as
    // weaponMessageVoiceOvers.
    const bool hmg = val != 0;
    if (auto* label = levelnumber.get()) label->text = hmg ? "level 15" : "level 10";
    if (auto* label = weaponName.get()) label->text = hmg ? "HMG" : "Scar L";
    // The panel's first child holds the "Scar L" picture and the "HMG" picture.
    GameObject* panel = weaponMessagePanel.get();
    // The labels above are separate references and are set even when the panel or its first child
    // is absent.
    platform::Transform* pictures = panel ? panel->transform().child(0) : nullptr;
    if (!pictures) return;
    if (platform::Transform* scar = pictures->child(0)) scar->gameObject().setActive(!hmg);
    if (platform::Transform* heavy = pictures->child(1)) heavy->gameObject().setActive(hmg);
}

platform::Routine GameManagerScript::ActivateWeaponUnlockPanel() {
    co_await platform::waitSeconds(10.0);
    show(weaponMessagePanel, true);
    co_await platform::waitSeconds(5.0);
    // The panel stays as its animation left it.
    if (GameObject* panel = weaponMessagePanel.get())
        if (auto* animator = panel->getComponent<platform::Animator>()) animator->setEnabled(false);
}

platform::Routine GameManagerScript::EnableRewardScreen() {
    // The victory screen comes 3 seconds after the goal and the reward screen 5 seconds later, 8
    // in all. The victory screen is not switched off here.
    co_await platform::waitSeconds(3.0);
    if (UIManagerScript* ui = screens()) show(ui->victoryScreen, true);
    co_await platform::waitSeconds(5.0);
    show(rewardScreen, true);
    if (auto* ambience = world().findObjectOfType<audio::AmbianceSoundPlayer>())
        if (auto* source = ambience->getComponent<platform::AudioSource>()) source->setEnabled(false);
}

// ---- The mission description ---------------------------------------------------------------------

void GameManagerScript::TriggerMissionDes(const std::string& _text) {
    // A new description replaces the one still typing.
    if (typing != 0) stopRoutine(typing);
    show(descriptionBox(desTM), true);
    typing = startRoutine(Typer(_text, desTM));
    if (!isOnce) {
        // Only the first description plays the level's voice-over; later ones just type their
        // text.
        isOnce = true;
        if (auto* placed = LevelPlacemenetManager::Instance.get()) placed->TriggerLevelVO();
    }
    // The camera path is held while the player reads; MissionDesDialogueOkClick lets it go.
    StopCameraPath();
}

// The text is taken by value because the routine outlives the call that started it; a reference
// could point to a string that is gone after the first wait. At 0.04 seconds a character, 50
// characters take about 2 seconds.
platform::Routine GameManagerScript::Typer(std::string instruction, platform::Ref<platform::RichText> textBox) {
    if (auto* box = desTM.get()) box->text.clear();
    co_await platform::waitSeconds(0.04);
    if (auto* d = director()) d->TriggerDesDialogueSFX();
    for (size_t i = 0; i < instruction.size();) {
        // One character at a time, never half of one.
        size_t n = platform::utf8::sequenceAt(instruction, i);
        // A length of 0 would leave i where it is and the loop would never end, so such a byte is
        // passed on by itself.
        if (n == 0) n = 1;
        if (auto* box = textBox.get()) box->text += instruction.substr(i, n);
        i += n;
        if (auto* d = director()) d->TriggerTypingSFX();
        co_await platform::waitSeconds(0.04);
    }
    show(btnDesOK, true);
    if (auto* d = director()) d->TriggerBtnAppearSFX();
    // Zero means nothing is typing, so the next description does not try to stop a finished
    // routine. The wait near the top ensures that TriggerMissionDes has stored the id before it is
    // cleared here.
    typing = 0;
}

// The path is held by its start delay, not by disabling it: 1,000,000 seconds is over eleven days,
// longer than a level lasts. ResumeCameraPath sets the delay back to 0.
void GameManagerScript::StopCameraPath() {
    if (GameObject* camera = world().findWithTag(words::kCameraPathTag))
        if (auto* path = camera->getComponent<platform::CameraPathAnimator>()) path->startDelay = 1000000.0f;
}

void GameManagerScript::ResumeCameraPath() {
    if (GameObject* camera = world().findWithTag(words::kCameraPathTag))
        if (auto* path = camera->getComponent<platform::CameraPathAnimator>()) path->startDelay = 0.0f;
}

void GameManagerScript::MissionDesDialogueOkClick() {
    ResumeCameraPath();
    // Enemies come out 2.5 seconds after the click, 2 here and 0.5 more in EnablingEnemies. The
    // description box closes after 0.5, so the player has about 2 seconds with a clear view.
    invoke(&GameManagerScript::EnablingEnemies, 2.0f);
    show(btnDesOK, false);
    invoke(&GameManagerScript::AutoDisableDes, 0.5f);
}

void GameManagerScript::EnablingEnemies() { invoke(&GameManagerScript::EnemyEnableWithDelay, 0.5f); }

void GameManagerScript::EnemyEnableWithDelay() {
    // The placed enemies come out once the description is closed.
    GameObject* container = world().findWithTag(words::kEnemyContainerTag);
    MMStatsHolder* holder = mM.get();
    // Survival is left out, so the container's placed enemies are not switched on in that mode.
    if (!container || !holder || words::gameMode(holder->selectedMode) == GameMode::Survival) return;
    if (platform::Transform* enemies = container->transform().child(0)) enemies->gameObject().setActive(true);
}

void GameManagerScript::AutoDisableDes() { show(descriptionBox(desTM), false); }

void GameManagerScript::DisableDesDialogue() {}

// ---- Placing the player and switching its controllers --------------------------------------------

void GameManagerScript::ToSetFpsController(bool toSet) { SetAll(FPSPlayerData, toSet); }

void GameManagerScript::ToSetTpsController(bool toSet) { SetAll(TPSPlayerData, toSet); }

void GameManagerScript::SwitchToFPSController() {
    // The third-person objects go off first, so an object in both lists ends up on.
    ToSetTpsController(false);
    ToSetFpsController(true);
}

void GameManagerScript::ResetPlayerFPSPosition(platform::Transform* playerPos) {
    ResetPlayerModelPosition(player.get(), playerPos);
}

void GameManagerScript::ResetPlayerModelPosition(GameObject* _object, platform::Transform* toSetPos) {
    // With either end missing nothing moves, so callers can pass on an unset reference.
    if (!_object || !toSetPos) return;
    _object->transform().setRotation(toSetPos->rotation());
    _object->transform().setPosition(toSetPos->position());
}

void GameManagerScript::ResetPlayerModelPosition(platform::Transform* playerPos) {
    show(playerModel, true);
    ResetPlayerModelPosition(playerModel.get(), playerPos);
}

// Rotation is copied here as well as position. The difference from ResetPlayerModelPosition is
// that the model is not switched on, which is left to the caller.
void GameManagerScript::ResetPlayerModelPositionOnlyPos(platform::Transform* playerPos) {
    ResetPlayerModelPosition(playerModel.get(), playerPos);
}

// ---- Headshots and damage numbers ----------------------------------------------------------------

void GameManagerScript::TriggerHeadshot() {
    // While the indicator shows, another headshot does not count.
    GameObject* indicator = headshot.get();
    if (indicator && indicator->activeSelf()) return;
    // With no indicator assigned, each headshot counts, since nothing marks one as still showing.
    totalHeadshot += 1;
    if (indicator) indicator->setActive(true);
    if (auto* d = director()) d->TriggerHeadShotSFX();
}

void GameManagerScript::TriggerFloatingDamage(GameObject& gamObj, int id) {
    // The number shown is random and is not taken from the damage dealt. id 0 shows it as a normal
    // hit, 1 as a critical one, and other values show nothing.
    const int number = world().random().range(13, 21);
    auto& overlay = world().service<platform::FloatingCombatText>();
    if (id == 0)
        overlay.show(gamObj, number, platform::CombatTextStyle::Hit);
    else if (id == 1)
        overlay.show(gamObj, number, platform::CombatTextStyle::CriticalHit);
}

// ---- The weapon pick-up, interstitials and the touch sensitivity ----------------------------------

void GameManagerScript::EnablingWeaponPickUp(platform::Transform* pos) {
    GameObject* item = pickUp.get();
    // One pick-up serves all drops: while it is still lying active, a new request is ignored and
    // it stays where it is.
    if (item && item->activeSelf()) return;
    // The holder is moved before the item is switched on, so the item appears at the new place. A
    // null pos leaves the holder at its last one.
    if (GameObject* holder = pickUpHolder.get())
        if (pos) holder->transform().setPosition(pos->position());
    if (item) item->setActive(true);
}

void GameManagerScript::TriggerAds(int sceneID) {
    if (!world().service<platform::AdService>().isAvailable()) return;
    if (auto* ads = ads::AdsManager::Instance.get()) ads->ShowInterstitial(sceneID);
}

void GameManagerScript::ToSetTouchSensitivity(float amount) {
    // The value is saved even when neither look component is found, and onEnable reads it back at
    // the next start. The same amount goes to both components, which keeps the two look directions
    // equally sensitive.
    platform::prefs().setFloat(keys::sensitivity, amount);
    if (auto* look = playerRotator.get()) look->normalSens = amount;
    if (auto* pitch = world().findObjectOfType<player::camerarotate>()) pitch->normalSens = amount;
}

}  // namespace levelplay
