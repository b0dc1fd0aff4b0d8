// The survival rank screen of a level: shows the player's finishing place, which the solo flow reads
// back to choose between the victory and the defeat screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace menus {

class RankScreen : public platform::Behaviour {
public:
    platform::Ref<platform::Text> rankLevel;  // the finishing place

    // Plays the audio source of the screen's object.
    void playSound();

private:
    void onEnable() override;
};

}  // namespace menus
