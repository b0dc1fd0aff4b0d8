// The hand pointer that guides a first-time player through the menus: a hand over the start button,
// one over the maps and one over the levels. The saved stage hides the hands already followed.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace menuscene {

class HandTutorial : public platform::Behaviour {
public:
    // The saved stages.
    static constexpr int kStartPressed = 1;
    static constexpr int kMapChosen = 2;
    static constexpr int kLevelChosen = 3;

    std::vector<platform::Ref<platform::GameObject>> handImages;  // start, map, level
    static platform::InstanceSlot<HandTutorial> Instance;

    void onStartBtn();
    void onMapSelection();
    void onLevelSelection();

private:
    void onStart() override;
    // Saves `stage` unless a later one is saved already: a player who goes back to the start
    // button never sees the hands again that were already followed.
    void moveTo(int stage);
    void showStage();
};

}  // namespace menuscene
