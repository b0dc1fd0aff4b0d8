// The remote charge: it lies where the detonator put it, stuck to a surface or fallen to the
// ground, and bursts into a copy of its explosion a moment after the detonator's signal.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace player {

class remotebomb : public platform::Behaviour {
public:
    float waitdetonate = 0.8f;  // seconds from the signal to the burst
    std::string explosion;      // template of the explosion

    void detonate() { explode(waitdetonate); }
    // The burst after `waittime` seconds; a charge goes off once, however often it is signalled.
    void explode(float waittime);

private:
    platform::Routine Explosion(float waittime);

    bool signalled = false;
};

}  // namespace player
