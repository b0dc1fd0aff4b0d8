// The level clock.
#include "levelplay/Timer.h"

#include <algorithm>
#include <cmath>

#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace levelplay {

namespace {

// Takes the frame time off timeLeft, splits the rest into minutes and seconds, and writes them
// padded to two digits. StartTimer has to be called first, because the clock begins stopped.
std::string twoDigits(float value) {
    const int whole = static_cast<int>(value);
    return value < 10.0f ? "0" + std::to_string(whole) : std::to_string(whole);
}

}  // namespace

void Timer::StartTimer(float from) {
    stop = false;
    timeLeft = from;
}

void Timer::onUpdate() {
    if (stop) return;
    timeLeft -= time().deltaTime();
    minutes = std::floor(timeLeft / 60.0f);
    // With 125.7 s left, minutes is 2 and seconds is 5, shown as 02:05.
    seconds = std::min(std::floor(std::fmod(timeLeft, 60.0f)), 59.0f);
    // The floor turns the first value below zero into minute -1, so exactly 0 still counts as
    // running; both numbers are zeroed here so that the label ends on 00:00.
    if (minutes < 0.0f) {
        minutes = 0.0f;
        seconds = 0.0f;
        stop = true;
        TimeIsUp();
    }
    minuteText = twoDigits(minutes);
    secondsText = twoDigits(seconds);
    auto* source = getComponent<platform::AudioSource>();
    if (minutes < 1.0f && seconds < 10.0f) {
        if (source && !source->isPlaying()) source->playOneShot(beep);
        if (auto* text = timerText.get()) text->color = platform::Vec4(1.0f, 0.0f, 0.0f, 1.0f);
    }
    if (minutes < 1.0f && seconds < 1.0f && source && source->isPlaying()) source->stop();
    if (auto* text = timerText.get()) text->text = minuteText + ":" + secondsText;
}

void Timer::TimeIsUp() {
    GameManagerScript* gm = getComponent<GameManagerScript>();
    if (!gm) gm = GameManagerScript::Instance.get();
    // A level whose goal was met before the clock ran out stays won; the clock just stops.
    if (gm && gm->goalMet()) return;
    // The flag is raised before the failed screen, number 2, is requested.
    if (gm) gm->gameover = true;
    if (auto* screens = world().findObjectOfType<UIManagerScript>())
        startRoutine(screens->TriggerInGameScreenWithDelay(2, 0.0f));
}

}  // namespace levelplay
