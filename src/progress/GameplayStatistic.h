// The first-run initialisation of the saved progress: every key's first value, "v1.0" last.
#pragma once

#include "platform/core/Component.h"

namespace progress {

class GameplayStatistic : public platform::Behaviour {
public:
    bool isCleared = false;                            // every enabling first deletes every key
    platform::Ref<platform::GameObject> dailyRewardPanel;  // shown once at the first run

private:
    void onEnable() override;
};

}  // namespace progress
