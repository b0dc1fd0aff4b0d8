// The switching trigger.
#include "levelplay/ObjectEnableOnTriggerScript.h"

namespace levelplay {

// Applies toSet to each listed object on the player's first entry, skipping empty references.
void ObjectEnableOnTriggerScript::OnPlayerEnter() {
    for (auto& o : objectToEnable)
        if (platform::GameObject* g = o.get()) g->setActive(toSet);
}

}  // namespace levelplay
