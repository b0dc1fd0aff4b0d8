// The timed enabler and the single-object spawners.
#include "levelplay/AutoEnabler.h"

#include "platform/core/World.h"

namespace levelplay {

// Three components that act by themselves: one activates its listed objects after a delay, the
// others copy a named template, skipping an empty name.
void AutoEnabler::onEnable() { invoke(&AutoEnabler::EnableObjects, timeInSeconds); }

void AutoEnabler::EnableObjects() {
    for (auto& o : objectList)
        if (platform::GameObject* g = o.get()) g->setActive(true);
}

// Every further enable adds another copy.
void ObjectSpawnerScript::onEnable() {
    if (!obj.empty()) world().instantiate(obj);
}

void TestHandler::onStart() {
    if (!env.empty()) world().instantiate(env);
}

}  // namespace levelplay
