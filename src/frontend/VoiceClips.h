// Voice lines in the window: a clip the game gave a line of text plays spoken, not synthesised.
#pragma once

#include "frontend/AudioMixer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"

namespace frontend {

// Gives the mixer the way to speak `clip` when it has a line (spoken at its first play).
void giveSpokenLine(const platform::World& world, AudioMixer& mixer, const platform::AudioClip& clip);

}  // namespace frontend
