// The thrown hand grenade.
#include "player/grenade.h"

#include "platform/core/World.h"

namespace player {

// Lights the fuse on start; after waitTime the blast is created at the grenade's own position,
// then the grenade is destroyed. Damage neither shortens nor stops the fuse.
grenade::grenade() { answer("Damage", &grenade::Damage); }

void grenade::onStart() { startRoutine(Fuse()); }

platform::Routine grenade::Fuse() {
    co_await platform::waitSeconds(waitTime);
    world().instantiate(explosion, transform().position(), transform().rotation());
    world().destroy(gameObject());
}

}  // namespace player
