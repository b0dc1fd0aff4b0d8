// A walk-in trigger that sets its objects on, or off when `toSet` is false.
#pragma once

#include <vector>

#include "levelplay/OnceOnPlayerEnter.h"

namespace levelplay {

class ObjectEnableOnTriggerScript : public OnceOnPlayerEnter {
public:
    std::vector<platform::Ref<platform::GameObject>> objectToEnable;
    bool toSet = true;

private:
    void OnPlayerEnter() override;
};

}  // namespace levelplay
