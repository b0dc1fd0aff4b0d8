// A walk-in trigger that switches its own object off (a marker that goes once reached); and its
// companion that switches its object off when it is itself disabled.
#pragma once

#include "levelplay/OnceOnPlayerEnter.h"

namespace levelplay {

class DisableObjOnTriggerScript : public OnceOnPlayerEnter {
private:
    void OnPlayerEnter() override;
};

class DisableObjOnDisableScript : public platform::Behaviour {
private:
    void onDisable() override;
};

}  // namespace levelplay
