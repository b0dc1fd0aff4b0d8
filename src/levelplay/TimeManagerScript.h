// The level's time keeper: a scene starts at normal speed, whatever time scale the last scene left
// behind (a pause left at 0.00001 by a restart or a return to the menu); any slow motion eases back
// to full speed in real time while play goes on; and a switch drops the game into slow motion.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class UIManagerScript;

class TimeManagerScript : public platform::Behaviour {
public:
    static platform::InstanceSlot<TimeManagerScript> Instance;

    platform::Ref<UIManagerScript> UIM;      // the screens manager; no easing while it says paused
    platform::Ref<platform::GameObject> player;  // no easing while the player is away
    float slowDownFactor = 0.05f;
    float slowDownLength = 2.0f;  // real seconds from slow motion back to full speed

    void DoSlowMotion();

private:
    void onAwake() override;
    void onUpdate() override;
};

}  // namespace levelplay
