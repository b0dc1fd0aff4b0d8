// Voice lines in the window: a clip the game gave a line of text plays spoken, not synthesised.
#pragma once

#include "frontend/AudioMixer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"

namespace frontend {

// Hands the mixer the spoken samples of `clip` when it has a line (rendered at its first play).
void giveSpokenLine(const platform::World& world, AudioMixer& mixer, const platform::AudioClip& clip);

}  // namespace frontend
