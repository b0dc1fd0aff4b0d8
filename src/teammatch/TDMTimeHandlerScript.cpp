// The match clock.
#include "teammatch/TDMTimeHandlerScript.h"

#include <cmath>
#include <string>

#include "levelplay/SoloModeHandlerScript.h"
#include "platform/core/World.h"
#include "progress/MMStatsHolder.h"

namespace teammatch {

namespace {

std::string atLeastTwoDigits(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

void TDMTimeHandlerScript::onAwake() {
    // The match's length by level.
    if (auto* holder = world().findObjectOfType<progress::MMStatsHolder>()) {
        switch (holder->selectedLevelID) {
            case 0: time = 100.0f; break;
            case 1: time = 120.0f; break;
            case 2: time = 140.0f; break;
            case 3: time = 180.0f; break;
            default: time = 270.0f; break;
        }
    }
}

void TDMTimeHandlerScript::onStart() { StartCoundownTimer(); }


void TDMTimeHandlerScript::StartCoundownTimer() {
    auto* label = timerText.get();
    if (!label) return;
    label->text = "Time Left: 20:00:000";
    // The repeat goes on while the HUD is hidden (the player is down). Shorter than a frame at 60 fps
    // and above, it may miss a frame: each tick takes off the game time since the last one.
    lastTick_ = world().time().timeExact();
    left_ = time;
    invokeRepeating(&TDMTimeHandlerScript::UpdateTimer, 0.0f, 0.01667f);
}

void TDMTimeHandlerScript::UpdateTimer() {
    auto* label = timerText.get();
    if (!label || timesUp) return;
    // Counted in double: a frame's time taken off 600 thousands of times in float drifts.
    if (static_cast<float>(left_) != time) left_ = time;  // set from outside
    const double now = world().time().timeExact();
    left_ -= now - lastTick_;
    lastTick_ = now;
    time = static_cast<float>(left_);
    if (time < 5.0f) isfive = true;
    if (time < 4.0f) isFour = true;
    if (time < 3.0f) isThree = true;
    if (time < 2.0f) isTwo = true;
    if (time < 1.0f) isOne = true;
    if (time <= 0.0f) {
        world().log().info("timesUp ");
        timesUp = true;
        auto* flow = world().findObjectOfType<levelplay::SoloModeHandlerScript>();
        if (flow && flow->isLastManStanding) {
            startRoutine(flow->showRankScreen());
        } else if (auto* screen = TDMCompletaionScreen.get()) {
            screen->setActive(true);
        }
        return;
    }
    const int minutes = static_cast<int>(std::floor(time / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
    label->text = atLeastTwoDigits(minutes) + ":" + atLeastTwoDigits(seconds);
}

}  // namespace teammatch
