// The remote charge.
#include "player/remotebomb.h"

#include "platform/core/World.h"

namespace player {

// Bursts the charge after a delay. The flag is set before the wait begins, so another signal
// during the wait starts no second explosion.
void remotebomb::explode(float waittime) {
    if (signalled) return;
    signalled = true;
    startRoutine(Explosion(waittime));
}

platform::Routine remotebomb::Explosion(float waittime) {
    co_await platform::waitSeconds(waittime);
    if (!explosion.empty()) world().instantiate(explosion, transform().position(), transform().rotation());
    world().destroy(gameObject());
}

}  // namespace player
