// A walk-in trigger that hides the controls and types a mission description; one marked as the
// mission's end opens the mission-complete screen 5 s later. It switches itself off at once.
#pragma once

#include <string>

#include "levelplay/OnceOnPlayerEnter.h"

namespace levelplay {

class TriggerDialogueScript : public OnceOnPlayerEnter {
public:
    std::string message;
    bool IsMissionComplete = false;

    static constexpr float kCompleteDelay = 5.0f;  // real seconds

private:
    void OnPlayerEnter() override;
};

}  // namespace levelplay
