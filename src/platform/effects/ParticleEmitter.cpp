// A particle emitter record.
#include "platform/effects/ParticleEmitter.h"

#include "platform/core/World.h"

namespace platform {

// Counts emitted particles and plays; whether a play is running is worked out from the clock, with
// no per-frame update.
void ParticleEmitter::emit(int count) {
    if (count < 0) {
        world().log().error("ParticleEmitter on '" + gameObject().path() +
                            "': emit with a negative count; pass the number of particles (0 or more)");
        return;
    }
    emitted_ += count;
}

void ParticleEmitter::play() {
    ++plays_;
    playStartedAt_ = world().time().timeExact();
    // Fixed at the start, so changing duration later leaves this play's end alone.
    playingUntil_ = playStartedAt_ + duration;
}

void ParticleEmitter::stop() { playingUntil_ = -1.0; }

bool ParticleEmitter::isPlaying() const {
    // A negative end time means stopped.
    return playingUntil_ >= 0.0 && !Time::reached(world().time().timeExact(), playingUntil_);
}

}  // namespace platform
