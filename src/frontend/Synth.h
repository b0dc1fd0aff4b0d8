// Sounds made up from a clip's name: the game's clips are names and lengths, so the window plays a
// short generated waveform for each (noise bursts for shots and blasts, short tones for beeps and
// coins, chirps for voice lines, a soft bed for music and ambience). The same name and length give
// the same samples on every run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace frontend {

enum class SoundKind { Shot, Explosion, Beep, Coin, Voice, Step, Ambience, Other };

class Synth {
public:
    static constexpr int kSampleRate = 44100;
    // Longer clips are rendered this long; the mixer repeats the waveform to fill the clip.
    static constexpr float kMaxRenderSeconds = 8.0f;

    // Picks the kind by words in the name ("pistol_shot" is a shot, "CoinCollect" a coin), ignoring case.
    static SoundKind kindOf(std::string_view clipName);
    // Mono samples in -1..1: round(length * kSampleRate) of them, at most kMaxRenderSeconds' worth;
    // none for a length that is not positive.
    static std::vector<float> render(std::string_view clipName, float lengthSeconds);
    static size_t sampleCount(float lengthSeconds);
};

}  // namespace frontend
