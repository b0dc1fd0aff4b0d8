// The level's time keeper.
#include "levelplay/TimeManagerScript.h"

#include "platform/core/World.h"

namespace levelplay {

platform::InstanceSlot<TimeManagerScript> TimeManagerScript::Instance;

void TimeManagerScript::onAwake() {
    Instance.take(this);
    platform::Time& clock = world().time();
    if (clock.timeScale() < 1.0f) clock.setTimeScale(1.0f);
}

}  // namespace levelplay
