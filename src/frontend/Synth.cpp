// Sounds made up from a clip's name.
#include "frontend/Synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace frontend {

namespace {

// Builds a waveform from nothing but a clip's name and length, so the same pair gives the same
// samples again. Words found in the lowercased name choose the kind of sound, while a hash of the
// name as written picks its pitches and noise. render then fills the samples in order, because the
// filter and oscillator carry their state from one to the next, and fades and clamps each result.
constexpr float kTwoPi = 6.28318530717958647692f;

// Case counts here but not in kindOf: "Shot" and "shot" are the same kind with different pitches.
uint64_t hashName(std::string_view s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A fixed noise value for sample `i` of the sound seeded `seed`: a hash, not a random source, so
// the waveform is a pure function of the clip.
float noiseAt(uint64_t seed, uint64_t i) {
    uint64_t z = seed + (i + 1) * 0x9E3779B97F4A7C15ull;  // splitmix64 finaliser
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits, which a float holds exactly, are scaled to 0..2 and shifted to run from -1
    // to just under 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

// A number in [lo, hi] drawn from bits of the name's hash.
float fromHash(uint64_t h, int shift, float lo, float hi) {
    // Uses 16 bits from `shift` up, so shifts of 0 and 16 draw independent values. Bits of 32768
    // between 70 and 110 give about 90.
    return lo + (hi - lo) * static_cast<float>((h >> shift) & 0xFFFF) / 65535.0f;
}

bool hasAny(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

// A short fade at both ends so no sound starts or stops with a click.
float edgeFade(size_t i, size_t n) {
    const float fade = 0.004f * Synth::kSampleRate;
    // Distance to the nearer end, so the first and last samples are silent. It needs i < n, or the
    // unsigned subtraction wraps.
    float a = std::min(static_cast<float>(i), static_cast<float>(n - 1 - i));
    return a >= fade ? 1.0f : a / fade;
}

}  // namespace

SoundKind Synth::kindOf(std::string_view clipName) {
    std::string n(clipName);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The first matching list wins and words match anywhere in the name, so order matters:
    // "fire_loop" is a Shot, not Ambience.
    if (hasAny(n, {"explo", "grenade", "blast", "bomb", "boom", "detonat"})) return SoundKind::Explosion;
    if (hasAny(n, {"shot", "shoot", "fire", "gun", "rifle", "pistol", "sniper", "bullet", "impact", "hit"}))
        return SoundKind::Shot;
    if (hasAny(n, {"coin", "cash", "reward", "buy", "purchase", "unlock"})) return SoundKind::Coin;
    if (hasAny(n, {"beep", "click", "button", "tick", "tap", "select", "pick", "count", "ui_"})) return SoundKind::Beep;
    if (hasAny(n, {"voice", "vo_", "speech", "talk", "say", "radio", "shout", "yell", "scream", "hurt", "grunt",
                   "taunt", "cheer", "ready", "welcome", "victory", "defeat", "complete", "fail"}))
        return SoundKind::Voice;
    if (hasAny(n, {"step", "foot", "walk", "jump", "land"})) return SoundKind::Step;
    if (hasAny(n, {"music", "ambien", "loop", "wind", "rain", "theme", "menu", "bg"})) return SoundKind::Ambience;
    return SoundKind::Other;
}

size_t Synth::sampleCount(float lengthSeconds) {
    // Written as a negation so that NaN also gives no samples.
    if (!(lengthSeconds > 0.0f)) return 0;
    float s = std::min(lengthSeconds, kMaxRenderSeconds);
    return static_cast<size_t>(std::lround(static_cast<double>(s) * kSampleRate));
}

std::vector<float> Synth::render(std::string_view clipName, float lengthSeconds) {
    const size_t n = sampleCount(lengthSeconds);
    std::vector<float> out(n, 0.0f);
    if (n == 0) return out;
    const uint64_t h = hashName(clipName);
    const SoundKind kind = kindOf(clipName);
    const float rate = static_cast<float>(kSampleRate);
    // Taken from the rendered count, not the argument, so decays divided by `length` fit a clip
    // cut at kMaxRenderSeconds.
    const float length = static_cast<float>(n) / rate;
    float low = 0.0f, phase = 0.0f;  // a one-pole low-pass and an oscillator phase, carried along

    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float noise = noiseAt(h, i);
        float v = 0.0f;
        switch (kind) {
            case SoundKind::Shot: {
                // Moves 35% of the way to the new noise value each sample. The smaller factors in
                // other kinds sound duller, and all of them are tied to the sample rate.
                low += 0.35f * (noise - low);
                float thump = std::sin(kTwoPi * fromHash(h, 0, 70.0f, 110.0f) * t);
                // The thump outlasts the crack: after 0.1 s the noise is down to about 6% and the
                // thump to 17%.
                v = 0.8f * low * std::exp(-t * 28.0f) + 0.5f * thump * std::exp(-t * 18.0f);
                break;
            }
            case SoundKind::Explosion: {
                low += 0.06f * (noise - low);
                float attack = std::min(1.0f, t / 0.01f);
                float rumble = std::sin(kTwoPi * fromHash(h, 0, 40.0f, 60.0f) * t);
                v = attack * std::exp(-t * 3.5f) * (2.2f * low + 0.4f * rumble);
                break;
            }
            case SoundKind::Beep: {
                float f = fromHash(h, 0, 700.0f, 1400.0f);
                float s = std::sin(kTwoPi * f * t);
                // Mixes a square wave with a sine. Dividing by `length` makes the decay end near
                // e^-6, about 0.25%, however long the clip is.
                v = 0.45f * (0.6f * (s >= 0.0f ? 1.0f : -1.0f) * 0.5f + 0.7f * s) * std::exp(-t * 6.0f / length);
                break;
            }
            case SoundKind::Coin: {
                float f = fromHash(h, 0, 900.0f, 1100.0f) * (t < length * 0.3f ? 1.0f : 1.335f);
                // Phase is accumulated because the pitch jumps at 30% of the clip, say from 1000
                // to 1335 Hz; computing it from t would break the wave there.
                phase += kTwoPi * f / rate;
                v = 0.4f * std::sin(phase) * std::exp(-t * 4.0f / length);
                break;
            }
            case SoundKind::Voice: {
                // Syllables: each a rising or falling chirp of a few harmonics.
                const float syllable = fromHash(h, 16, 0.12f, 0.22f);
                // With syllables of 0.2 s, t = 0.5 falls in syllable 2 at local = 0.5.
                const int index = static_cast<int>(t / syllable);
                const float local = (t - static_cast<float>(index) * syllable) / syllable;
                // Gives each syllable its own start and end pitch, still fixed by the name.
                const uint64_t hs = h ^ (static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15ull);
                const float f0 = fromHash(hs, 0, 130.0f, 240.0f), f1 = fromHash(hs, 16, 130.0f, 260.0f);
                phase += kTwoPi * (f0 + (f1 - f0) * local) / rate;
                float voice = 0.0f;
                for (int k = 1; k <= 4; ++k) voice += std::sin(phase * static_cast<float>(k)) / static_cast<float>(k);
                // The half sine is near zero at both ends of a syllable, which hides the jump to
                // the next one's pitch.
                v = 0.35f * voice * std::sin(3.14159265f * local);
                break;
            }
            case SoundKind::Step: {
                low += 0.12f * (noise - low);
                v = 1.6f * low * std::exp(-t * 40.0f);
                break;
            }
            case SoundKind::Ambience: {
                low += 0.02f * (noise - low);
                float f = fromHash(h, 0, 90.0f, 160.0f);
                // Rises and falls between 0.5 and 1 once every 4 seconds.
                float swell = 0.75f + 0.25f * std::sin(kTwoPi * 0.25f * t);
                v = swell * (1.5f * low + 0.12f * std::sin(kTwoPi * f * t) + 0.08f * std::sin(kTwoPi * f * 1.5f * t));
                break;
            }
            case SoundKind::Other: {
                float f = fromHash(h, 0, 300.0f, 900.0f);
                v = 0.35f * std::sin(kTwoPi * f * t) * std::exp(-t * 3.0f / length);
                break;
            }
        }
        // The gains above can add up to more than 1, so the sum is limited last.
        out[i] = std::clamp(v * edgeFade(i, n), -1.0f, 1.0f);
    }
    return out;
}

}  // namespace frontend
