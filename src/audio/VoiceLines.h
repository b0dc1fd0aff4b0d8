// What the director's voice-over clips say: a short radio line for each, spoken in the window.
#pragma once

#include "platform/audio/Speech.h"

namespace audio {

// Gives every voice-over clip of the director its line.
void giveVoiceLines(platform::Speech& speech);

}  // namespace audio
