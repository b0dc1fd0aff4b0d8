// The menu-to-level state holder and its coin count-up.
#include "progress/MMStatsHolder.h"

#include <charconv>

#include "audio/SoundHandlerScript.h"
#include "platform/services/PreferenceStore.h"
#include "platform/core/World.h"
#include "progress/SavedKeys.h"

namespace progress {

platform::InstanceSlot<MMStatsHolder> MMStatsHolder::Instance;

void MMStatsHolder::onAwake() {
    // One holder for the whole run: a copy made by loading the menu again removes itself at once.
    if (Instance.empty()) {
        world().dontDestroyOnLoad(gameObject());
        Instance.set(this);
    } else if (Instance.get() != this) {
        world().destroy(gameObject());
    }
    shs = world().findObjectOfType<audio::SoundHandlerScript>();
}

namespace {

// The step of a count: a tenth of the amount; small amounts count by ones so the count ends.
int countStep(int amount) {
    int step = amount / 10;
    return step == 0 && amount > 0 ? 1 : step;
}

bool parseWhole(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

}  // namespace

template <class Label>
platform::Routine MMStatsHolder::CountLabel(int amount, platform::Ref<Label> label, int direction) {
    const int step = countStep(amount);
    int runningTotal = 0;
    while (runningTotal < amount) {
        co_await platform::waitRealSeconds(0.05);
        // A label of an unloaded scene is skipped; one that shows no whole number is left alone.
        if (Label* l = label.get()) {
            int shown = 0;
            if (parseWhole(l->text, shown)) l->text = std::to_string(shown + direction * step);
        }
        PlayCoinSound();
        runningTotal += step;
    }
}

platform::Routine MMStatsHolder::AddTotalCoins(int amount, platform::Ref<platform::RichText> label) {
    // The saved balance is final before any animation.
    platform::PreferenceStore& store = platform::prefs();
    store.setInt(keys::haveCoins, store.getInt(keys::haveCoins) + amount);
    co_await CountLabel(amount, label, +1);
}

platform::Routine MMStatsHolder::AddTotalCoins(int amount, platform::Ref<platform::Text> label) {
    // The saved balance is final before any animation.
    platform::PreferenceStore& store = platform::prefs();
    store.setInt(keys::haveCoins, store.getInt(keys::haveCoins) + amount);
    co_await CountLabel(amount, label, +1);
}

void MMStatsHolder::ReductAmountM(int amount, platform::Ref<platform::Text> label) {
    startRoutine(ReductCash(amount, label));
}

platform::Routine MMStatsHolder::ReductCash(int amount, platform::Ref<platform::Text> label) {
    return CountLabel(amount, label, -1);
}

void MMStatsHolder::PlayCoinSound() {
    if (!shs) shs = audio::SoundHandlerScript::Insatnce.get();
    if (auto* s = shs.get()) s->CoinsAdOnSFX();
}

}  // namespace progress
