// The 24-hour reward countdown.
#include "levelplay/SimpleTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/services/PreferenceStore.h"
#include "progress/SavedKeys.h"

namespace levelplay {

namespace keys = progress::keys;

namespace {

// "07" for 7, "12" for 12.
std::string twoDigits(float value) {
    // The cast drops the fraction, so 7.9 gives "07".
    const int whole = static_cast<int>(value);
    return whole < 10 ? "0" + std::to_string(whole) : std::to_string(whole);
}

}  // namespace

// Changes memory only; the store follows at the next onUpdate.
void SimpleTimer::StartTimer(float from) {
    stop = false;
    timeLeft = from;
}

void SimpleTimer::Claim() {
    timeLeft = kDay;
    // Saved at once, so closing the game before the next onUpdate keeps the new day.
    platform::prefs().setFloat(keys::Timer, kDay);
    stop = false;
}

// Leaves stop alone, so a loaded countdown stands still while stop is true.
void SimpleTimer::onStart() {
    platform::PreferenceStore& store = platform::prefs();
    if (store.getInt(keys::Phelidafa) != 1) {
        timeLeft = kDay;
        store.setFloat(keys::Timer, kDay);
        store.setInt(keys::Phelidafa, 1);
    } else {
        timeLeft = store.getFloat(keys::Timer);
    }
}

void SimpleTimer::onUpdate() {
    if (stop) return;
    // 1.
    timeLeft -= time().deltaTime();
    platform::prefs().setFloat(keys::Timer, timeLeft);
    // 2.
    hours = std::floor(timeLeft / 3600.0f);
    // 25509 s gives 7 h; the 309 s left make 5 min, and 25509 mod 60 is 9 s: 07:05:09. Just below
    // zero, floor gives -1, which steps 3 and 4 turn into zero.
    minutes = std::floor(std::fmod(timeLeft, 3600.0f) / 60.0f);
    seconds = std::min(std::floor(std::fmod(timeLeft, 60.0f)), 59.0f);
    // 3.
    if (hours <= 0.0f) {
        hours = 0.0f;
        hourText = "00";
    } else {
        hourText = twoDigits(hours);
    }
    // 4.
    if (timeLeft < 0.0f) {
        // Later updates return at the top, so this pass builds the last text.
        stop = true;
        minutes = seconds = 0.0f;
        if (platform::Text* text = timerText.get()) text->gameObject().setActive(false);
    }
    // 5.
    minuteText = twoDigits(minutes);
    secondsText = twoDigits(seconds);
    platform::Text* text = timerText.get();
    if (!text) return;
    // 6.
    if (timeLeft < 10.0f) text->color = platform::Vec4(0.0f, 1.0f, 0.0f, 1.0f);
    // 7.
    text->text = showSecondsOnly ? secondsText : "Next Reward in " + hourText + ":" + minuteText + ":" + secondsText;
}

}  // namespace levelplay
