// The lifetime of a tracer copy.
#include "player/TracerScript.h"

#include "platform/core/World.h"

namespace player {

void TracerScript::onStart() { startRoutine(Despawn()); }

platform::Routine TracerScript::Despawn() {
    co_await platform::waitSeconds(despawnTime);
    world().destroy(gameObject());
}

}  // namespace player
