// The level's time keeper: a scene starts at normal speed, whatever time scale the last scene left
// behind (a pause left at 0.00001 by a restart or a return to the menu).
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class TimeManagerScript : public platform::Behaviour {
public:
    static platform::InstanceSlot<TimeManagerScript> Instance;

private:
    void onAwake() override;
};

}  // namespace levelplay
