// The steps both mission result screens share.
#include "menus/MissionResultSteps.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "platform/services/PreferenceStore.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "words/SurvivalRules.h"

namespace menus {

namespace {

// Carries out the counting, paying and place-keeping that both result screens call. CountTally
// uses the label itself as its counter, and parseWhole accepts only text that is a whole number
// from end to end, so "12" counts on and "12 kills" stays. PayCoins runs on the state holder and
// reports back through a shared flag.
bool parseWhole(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

// The flag is set only after the inner routine has ended. Both sides share its ownership, so it
// stays valid even if the waiting screen is gone by then.
platform::Routine RunThenMark(platform::Routine inner, std::shared_ptr<bool> done) {
    co_await inner;
    *done = true;
}

}  // namespace

platform::Routine CountTally(platform::Ref<platform::RichText> label, int times,
                             platform::Ref<audio::SoundHandlerScript> shs) {
    for (int i = 0; i < times; ++i) {
        co_await platform::waitRealSeconds(0.05);
        if (platform::RichText* l = label.get()) {
            int shown = 0;
            if (parseWhole(l->text, shown)) l->text = std::to_string(shown + 1);
        }
        // An empty reference is looked up again at each step, so a sound handler that appears
        // during the count is still used.
        if (!shs) shs = audio::SoundHandlerScript::Insatnce.get();
        if (audio::SoundHandlerScript* s = shs.get()) s->CoinsAdOnSFX();
    }
}

std::shared_ptr<bool> PayCoins(progress::MMStatsHolder& holder, int amount, platform::Ref<platform::RichText> label) {
    auto done = std::make_shared<bool>(false);
    holder.startRoutine(RunThenMark(holder.AddTotalCoins(amount, label), done));
    return done;
}

int SurvivalPlace(const levelplay::GameManagerScript& gm) {
    return words::survivalPlace(gm.totalInLevelEnemy, gm.totalKilledEnemies);
}

void RecordSurvivalPlace(int level, const levelplay::GameManagerScript& gm) {
    platform::PreferenceStore& store = platform::prefs();
    const std::string key = progress::keys::LMSRank(level);
    const int place = SurvivalPlace(gm);
    const int stored = store.getInt(key);
    // A stored 0 counts as no place, not as the best one: 7 replaces 0, a later 4 replaces 7, and
    // a 9 after that changes nothing.
    if (stored == 0 || place < stored) store.setInt(key, place);
}

}  // namespace menus
