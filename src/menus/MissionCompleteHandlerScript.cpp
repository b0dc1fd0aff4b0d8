// The mission-complete screen.
#include "menus/MissionCompleteHandlerScript.h"

#include <string>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "menus/MissionResultSteps.h"
#include "platform/services/Analytics.h"
#include "platform/animation/Animator.h"
#include "platform/services/PreferenceStore.h"
#include "platform/core/World.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"

namespace menus {

using platform::GameObject;
using words::GameMode;
namespace keys = progress::keys;

void MissionCompleteHandlerScript::onAwake() { shs = world().findObjectOfType<audio::SoundHandlerScript>(); }

// Returns -1 without a holder, so that case is not taken for level 0, which earns an extra star.
int MissionCompleteHandlerScript::levelNumber() const {
    const progress::MMStatsHolder* holder = mmData.get();
    return holder ? holder->selectedLevelID : -1;
}

// ---- The settlement ------------------------------------------------------------------------------

void MissionCompleteHandlerScript::onEnable() {
    // 1. A fresh opening, at normal speed, with the entry animation.
    canShowWeaponPanel = false;
    Reopened();
    world().time().setTimeScale(1.0f);
    // Must be found before the steps below, since levelNumber, the mode and the later coin payment
    // all read it.
    mmData = world().findObjectOfType<progress::MMStatsHolder>();
    platform::Animator* entry = getComponent<platform::Animator>();
    if (entry) entry->setEnabled(true);

    // 2. The level's tallies.
    TakeTallies();

    // 3. Lifetime statistics.
    platform::PreferenceStore& store = platform::prefs();
    // The tallies are added to the saved totals, so this may run only once for each finished level
    // and only after TakeTallies has filled them.
    store.setInt(keys::totalKills, store.getInt(keys::totalKills) + tKIlls);
    store.setInt(keys::totalHeadshots, store.getInt(keys::totalHeadshots) + tHeadshot);

    progress::MMStatsHolder* holder = mmData.get();
    // Without a holder the level was played in no mode.
    const GameMode mode = words::gameMode(holder ? holder->selectedMode : -1);
    const int map = holder ? holder->selectedEnvID : -1;
    const int level = levelNumber();

    // 4. The solo rank follows the furthest level won.
    if (mode == GameMode::Solo && store.getInt(keys::playerRank) < level) store.setInt(keys::playerRank, level);

    // 5. Coins and stars.
    ComputeRewardedAmount();
    // One star for winning, one for level 0 or at least three headshots, and one for a health bar
    // at 0.4 or more. Level 4 with two headshots and a half-full bar gives 1 + 0 + 1 = 2 stars.
    int earned = 1;
    if (level == 0 || tHeadshot >= 3) earned += 1;
    if (const platform::Image* bar = healthBar.get(); bar && bar->fillAmount() >= 0.4f) earned += 1;
    obtainedStars += earned;

    // 6. to 8. The ladder, the analytics event and the win sound.
    if (holder) {
        // AdvanceLadder fires the win sound itself on every path, so only the case without a
        // holder has to fire it here.
        AdvanceLadder(mode, map, level);
    } else if (audio::SoundHandlerScript* d = shs.get()) {
        d->TriggerWinLoss(0);
    }

    CountAtOnceWithoutEntryAnimation();
}

void MissionCompleteHandlerScript::AdvanceLadder(GameMode mode, int map, int level) {
    platform::PreferenceStore& store = platform::prefs();
    // Only a win on the level the ladder stands at moves it. With 4 saved, winning level 4 stores
    // 5, while replaying level 2 changes nothing.
    const auto raise = [&store, level](const std::string& key) {
        if (level == store.getInt(key)) store.setInt(key, level + 1);
    };
    // A map outside 0 to 3 has no ladder to raise, but the event below is still sent for it.
    const bool knownMap = map >= 0 && map <= 3;
    std::string ending;
    switch (mode) {
        case GameMode::Solo:
            if (knownMap) raise(keys::soloLadder(map));
            ending = " Solo Complete";
            break;
        case GameMode::RobotInvasion:
            if (map >= 0 && map <= 2) {
                // The first three maps share one robot-invasion ladder.
                if (level == store.getInt(keys::robotInvasionLadder(map))) {
                    // The ladder of the played map is compared, then all three keys get the same
                    // value, so the shared progress reads alike from any of these maps.
                    for (int shared = 0; shared <= 2; ++shared)
                        store.setInt(keys::robotInvasionLadder(shared), level + 1);
                }
            } else if (map == 3) {
                raise(keys::robotInvasionLadder(3));
            }
            ending = " Scifi Complete";
            break;
        case GameMode::BombDefusal:
            if (knownMap) raise(keys::bombDefusalLadder(map));
            ending = " BombDiffusal Complete";
            break;
        default:
            if (world().activeSceneName() == words::kSurvivalScene || mode == GameMode::Survival)
                SurvivalSettlement(level);
            // Survival and unknown modes return here, so they play the win sound but send no
            // analytics event.
            if (audio::SoundHandlerScript* d = shs.get()) d->TriggerWinLoss(0);
            return;
    }
    world().service<platform::Analytics>().progressionEvent(
        platform::ProgressionStatus::Start,
        "Env " + std::to_string(map) + " Level " + std::to_string(level) + ending);
    if (audio::SoundHandlerScript* d = shs.get()) d->TriggerWinLoss(0);
}

void MissionCompleteHandlerScript::SurvivalSettlement(int level) {
    // Only the next unbeaten survival level moves the ladder and records its place.
    platform::PreferenceStore& store = platform::prefs();
    // LMSEnv holds the number of levels beaten and survival levels count from 1: with 2 beaten
    // only level 3 passes, and the saved value becomes 3. A replayed level therefore keeps its
    // recorded place.
    if (level != store.getInt(keys::LMSEnv) + 1) return;
    store.setInt(keys::LMSEnv, store.getInt(keys::LMSEnv) + 1);
    world().log().info("Survival Mode Save Done");
    // Without a level manager the ladder has still moved, but no place is recorded.
    if (const levelplay::GameManagerScript* gm = levelplay::GameManagerScript::Instance.get())
        RecordSurvivalPlace(level, *gm);
}

// ---- The weapon panel ----------------------------------------------------------------------------

void MissionCompleteHandlerScript::SetWeaponPanel(int index) {
    // Text and picture are checked against their own lists, so an index that fits only one of them
    // still updates that one.
    if (index >= 0 && index < static_cast<int>(description.size()))
        if (GameObject* o = textReference.get())
            if (auto* label = o->getComponent<platform::Text>()) label->text = description[static_cast<size_t>(index)];
    if (index >= 0 && index < static_cast<int>(weaponSprites.size()))
        if (GameObject* o = imageReference.get())
            if (auto* picture = o->getComponent<platform::Image>())
                picture->sprite = weaponSprites[static_cast<size_t>(index)];
    // This only permits the panel; FinishWhenDone shows it after the counting. The flag is cleared
    // in onEnable, so the call has to come after that.
    canShowWeaponPanel = true;
}

// ---- The counting sequence -----------------------------------------------------------------------

platform::Routine MissionCompleteHandlerScript::AddingStuff() {
    // Both flags are cleared before either routine starts, because FinishWhenDone takes two set
    // flags as the end of the sequence.
    starsDone = false;
    coinsPaid = false;
    // The kills are counted to the end before anything else begins.
    co_await CountTally(totalKillTM, tKIlls, shs);
    // The stars and the headshots-then-coins run side by side.
    startRoutine(ShowStars());
    startRoutine(CountHeadshotsThenPay());
}

platform::Routine MissionCompleteHandlerScript::ShowStars() {
    for (int i = 0; i < obtainedStars; ++i) {
        // Waits in real time, so the stars keep their pace whatever the time scale is; three stars
        // take about three seconds.
        co_await platform::waitRealSeconds(1.0);
        // A star beyond the list of pictures still gets its wait and its sound, only nothing to
        // show.
        if (i < static_cast<int>(stars.size()))
            if (GameObject* star = stars[static_cast<size_t>(i)].get()) star->setActive(true);
        if (audio::SoundHandlerScript* d = shs.get()) d->TriggerStarSFX();
    }
    starsDone = true;
    FinishWhenDone();
}

platform::Routine MissionCompleteHandlerScript::CountHeadshotsThenPay() {
    co_await CountTally(headshotTM, tHeadshot, shs);
    // Without a holder no coins can be paid; the screen still ends.
    if (progress::MMStatsHolder* holder = mmData.get()) {
        // The payment runs on its own and reports through the shared flag, which is checked once a
        // frame until it turns true.
        std::shared_ptr<bool> paid = PayCoins(*holder, RewardedAmount, achievedCoinsTM);
        while (!*paid) co_await platform::nextFrame();
    }
    coinsPaid = true;
    FinishWhenDone();
}

// Both routines call this when they end. The first call finds the other flag unset and returns;
// the second goes on, whichever routine was slower.
void MissionCompleteHandlerScript::FinishWhenDone() {
    // The buttons wait for the stars and for the coins: leaving before the payment would lose them.
    if (!starsDone || !coinsPaid) return;
    // On the last level these three buttons are not switched on here, though the weapon panel
    // below may still open.
    if (levelNumber() != kLastLevel) {
        for (const ObjectRef& button : {btnNext, btnHome, btnRestart})
            if (GameObject* b = button.get()) b->setActive(true);
    }
    if (GameObject* panel = weaponPanel.get(); panel && canShowWeaponPanel) panel->setActive(true);
}

}  // namespace menus
