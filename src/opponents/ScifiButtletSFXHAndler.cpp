// A droid bullet's sound.
#include "opponents/ScifiButtletSFXHAndler.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace opponents {

// Plays fireSFX on about half of the enables: the draw is 0 or 1, and only 1 sounds.
void ScifiButtletSFXHAndler::onEnable() {
    if (world().random().range(0, 2) != 1) return;
    if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(fireSFX);
}

}  // namespace opponents
