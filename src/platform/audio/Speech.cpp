// Spoken voice lines.
#include "platform/audio/Speech.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/detail/EspeakVoice.h"
#include "platform/core/World.h"

namespace platform {

// Turns a clip's line into samples of a given rate and length. spoken() looks in the cache first,
// then has render() speak and resample the text and fitted() pad or cut it. The first line that
// yields no samples sets reported_, and from then on spoken() returns null for every clip, cached
// ones included.
void Speech::setLine(std::string clip, std::string text) {
    cache_.erase(clip);
    lines_[std::move(clip)] = std::move(text);
}

const std::string* Speech::lineOf(std::string_view clip) const {
    auto it = lines_.find(clip);
    return it == lines_.end() ? nullptr : &it->second;
}

std::vector<float> Speech::render(std::string_view text, int sampleRate, std::string& problem) {
    std::vector<int16_t> raw;
    int rate = 0;
    if (sampleRate <= 0 || !detail::speakText(text, raw, rate, problem) || rate <= 0) return {};
    // Linear resampling from the voice's rate to the mixer's.
    const double step = static_cast<double>(rate) / sampleRate;
    // Counts the output positions that fall on or before the last input sample: 5 samples from
    // 22050 to 44100 Hz have step 0.5 and give 4 / 0.5 + 1 = 9. Empty input is handled apart
    // because size() - 1 would wrap around.
    const size_t n = raw.empty() ? 0 : static_cast<size_t>(std::floor((raw.size() - 1) / step)) + 1;
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double at = i * step;
        const size_t j = static_cast<size_t>(at);
        const double f = at - j;
        // The last sample has no successor and blends with itself.
        const double a = raw[j], b = j + 1 < raw.size() ? raw[j + 1] : raw[j];
        out[i] = static_cast<float>((a + (b - a) * f) / 32768.0);
    }
    return out;
}

std::vector<float> Speech::fitted(std::vector<float> wave, float lengthSeconds, int sampleRate) {
    if (wave.empty()) return wave;
    const size_t n = static_cast<size_t>(std::lround(lengthSeconds * sampleRate));
    if (wave.size() > n) {
        // The fade lasts a fiftieth of a second, 882 samples at 44100 Hz, or the whole clip if
        // that is shorter.
        const size_t fade = std::min<size_t>(n, static_cast<size_t>(sampleRate / 50));
        wave.resize(n);
        // Runs backwards from the end: the last sample is multiplied by 0, so the cut ends in
        // silence without a click.
        for (size_t i = 0; i < fade; ++i) wave[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    } else {
        wave.resize(n, 0.0f);
    }
    return wave;
}

std::shared_ptr<const std::vector<float>> Speech::spoken(std::string_view clip, float lengthSeconds, int sampleRate) {
    const std::string* line = lineOf(clip);
    // Written as a negation so that a NaN length is refused too.
    if (!line || reported_ || !(lengthSeconds > 0.0f)) return nullptr;
    const std::string key = std::string(clip) + "|" + std::to_string(sampleRate);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::string problem;
    std::vector<float> wave = render(*line, sampleRate, problem);
    if (wave.empty()) {
        reported_ = true;
        world().log().warning("voice lines are not spoken: " + (problem.empty() ? std::string("the voice said nothing") : problem) +
                              "; they play as synthesised tones");
        return nullptr;
    }
    // The clip's length is the game's: the line fits into it.
    auto shared = std::make_shared<const std::vector<float>>(fitted(std::move(wave), lengthSeconds, sampleRate));
    cache_.emplace(key, shared);
    return shared;
}

}  // namespace platform
