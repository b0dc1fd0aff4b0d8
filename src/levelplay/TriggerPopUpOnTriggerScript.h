// A walk-in trigger that shows a pop-up, stops the joystick and switches objects on and off.
#pragma once

#include <string>
#include <vector>

#include "levelplay/OnceOnPlayerEnter.h"

namespace levelplay {

class TriggerPopUpOnTriggerScript : public OnceOnPlayerEnter {
public:
    std::string message;
    std::vector<platform::Ref<platform::GameObject>> objToEnable, objToDisable;

private:
    void OnPlayerEnter() override;
};

}  // namespace levelplay
