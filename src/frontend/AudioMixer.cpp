// The window's sound mixer.
#include "frontend/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace frontend {

namespace {
// Turns clips into waveforms and mixes the active voices into stereo output. A play call looks up
// the waveform or has it made, on the spot or by the render thread, then adds a voice that mix
// advances until its clip ends. Two locks split the state: mutex_ guards the voices, wavesMutex_
// the waveforms and the render queue. mix takes wavesMutex_ while holding mutex_, so code holding
// wavesMutex_ must never take mutex_. Rendering itself runs with neither lock held.
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
// The lower bound keeps a voice moving: a pitch of 0 becomes 0.1, so a sound that does not loop
// still ends.
float clampPitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.1f, 3.0f) : 1.0f; }
}  // namespace

namespace {
// Uses the sample count instead of the seconds, so lengths that come to the same number of samples
// share one waveform.
std::string waveKey(std::string_view clip, float lengthSeconds) {
    std::string key(clip);
    key += '|';
    key += std::to_string(Synth::sampleCount(lengthSeconds));
    return key;
}
}  // namespace

AudioMixer::~AudioMixer() {
    {
        std::lock_guard lock(wavesMutex_);
        // Set under the lock so the render thread cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    jobsChanged_.notify_all();
    // A render already under way is finished first; jobs still in the queue are dropped.
    if (renderer_.joinable()) renderer_.join();
}

void AudioMixer::setWave(std::string_view clip, float lengthSeconds, std::shared_ptr<const std::vector<float>> wave) {
    if (!wave) return;
    std::lock_guard lock(wavesMutex_);
    waves_[waveKey(clip, lengthSeconds)] = std::move(wave);
}

void AudioMixer::setWaveSource(std::string_view clip, float lengthSeconds, Render render) {
    std::lock_guard lock(wavesMutex_);
    std::string key = waveKey(clip, lengthSeconds);
    // A source that is still waiting can be replaced, but once the clip is rendered or queued a
    // new one is ignored.
    if (!waves_.contains(key) && !queued_.contains(key)) sources_[std::move(key)] = std::move(render);
}

bool AudioMixer::hasWaveSource(std::string_view clip, float lengthSeconds) {
    std::lock_guard lock(wavesMutex_);
    const std::string key = waveKey(clip, lengthSeconds);
    return waves_.contains(key) || queued_.contains(key) || sources_.contains(key);
}

void AudioMixer::renderInBackground() {
    std::lock_guard lock(wavesMutex_);
    if (!renderer_.joinable()) renderer_ = std::thread([this] { renderLoop(); });
}

void AudioMixer::finishRendering() {
    std::unique_lock lock(wavesMutex_);
    // Both tests are needed: the last job leaves the queue before its rendering is done.
    jobsChanged_.wait(lock, [&] { return jobs_.empty() && !rendering_; });
}

std::string AudioMixer::takeProblem() {
    std::lock_guard lock(wavesMutex_);
    return std::exchange(problem_, std::string());
}

// Called without wavesMutex_ held: a spoken line or the synthesised sound.
std::shared_ptr<const std::vector<float>> AudioMixer::renderJob(Job& job) {
    if (job.render) {
        bool failed;
        {
            // Held only to read the flag, so a slow render does not block threads that need the
            // waveforms.
            std::lock_guard lock(wavesMutex_);
            failed = sourcesFailed_;
        }
        if (!failed) {
            std::string problem;
            std::vector<float> wave = job.render(problem);
            if (!wave.empty()) return std::make_shared<const std::vector<float>>(std::move(wave));
            std::lock_guard lock(wavesMutex_);
            // Only the first failure is recorded. This job and later ones then fall through to the
            // synthesised sound.
            if (!sourcesFailed_) problem_ = problem.empty() ? std::string("the voice said nothing") : problem;
            sourcesFailed_ = true;
        }
    }
    return std::make_shared<const std::vector<float>>(Synth::render(job.clip, job.lengthSeconds));
}

void AudioMixer::renderLoop() {
    std::unique_lock lock(wavesMutex_);
    for (;;) {
        jobsChanged_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        // Tested before the queue, so shutdown does not wait for the remaining jobs.
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        rendering_ = true;
        lock.unlock();
        auto wave = renderJob(job);
        lock.lock();
        // The waveform is stored before the key leaves queued_, under one lock, so waveFor finds
        // the clip in one place or the other and does not queue it twice.
        waves_[job.key] = std::move(wave);
        queued_.erase(job.key);
        rendering_ = false;
        jobsChanged_.notify_all();
    }
}

std::shared_ptr<const std::vector<float>> AudioMixer::waveFor(std::string_view clip, float lengthSeconds,
                                                              std::string& key) {
    std::unique_lock lock(wavesMutex_);
    key = waveKey(clip, lengthSeconds);
    if (auto it = waves_.find(key); it != waves_.end()) return it->second;
    // Already on its way: the caller gets null and its voice picks the waveform up later through
    // readyWave.
    if (queued_.contains(key)) return nullptr;
    Job job{key, std::string(clip), lengthSeconds, {}};
    if (auto source = sources_.find(key); source != sources_.end()) {
        // Moved out and erased, so each wave source is used for one render at most.
        job.render = std::move(source->second);
        sources_.erase(source);
    }
    if (renderer_.joinable()) {
        queued_.insert(key);
        jobs_.push_back(std::move(job));
        jobsChanged_.notify_all();
        return nullptr;
    }
    // Released because renderJob locks wavesMutex_ itself, and a std::mutex cannot be locked twice
    // by one thread.
    lock.unlock();
    auto wave = renderJob(job);
    lock.lock();
    waves_[key] = wave;
    return wave;
}

std::shared_ptr<const std::vector<float>> AudioMixer::readyWave(const std::string& key) {
    std::lock_guard lock(wavesMutex_);
    auto it = waves_.find(key);
    return it == waves_.end() ? nullptr : it->second;
}

VoiceId AudioMixer::play(std::string_view clipName, float lengthSeconds, float volume, float pitch, bool loop,
                         float startSeconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(lengthSeconds > 0.0f) || !std::isfinite(lengthSeconds)) return 0;
    std::string key;
    auto wave = waveFor(clipName, lengthSeconds, key);  // rendered (or queued) before the device's lock is taken
    if (wave && wave->empty()) return 0;
    std::lock_guard lock(mutex_);
    if (voices_.size() >= kMaxVoices) {
        // Voices are appended as they start, so the first match is the oldest. If all of them
        // loop, the oldest loop is dropped instead.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
        voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
    }
    VoiceId id = next_++;
    // Skips 0 when the counter wraps, since 0 means no voice.
    if (next_ == 0) next_ = 1;
    const double clipLength = std::round(static_cast<double>(lengthSeconds) * kSampleRate);
    double start = std::isfinite(startSeconds) ? std::max(0.0, static_cast<double>(startSeconds) * kSampleRate) : 0.0;
    // A 2 second loop started 5 seconds in begins at 1 second. A start past the end without loop
    // is left alone, and the next mix removes that voice.
    if (loop && start >= clipLength) start = std::fmod(start, clipLength);
    voices_.push_back({id, std::move(wave), std::move(key), start, clipLength, clampVolume(volume), clampPitch(pitch), loop});
    return id;
}

void AudioMixer::stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::stopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool AudioMixer::isPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::setVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = clampVolume(volume);
}

void AudioMixer::setPitch(VoiceId voice, float pitch) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == voice) v.pitch = clampPitch(pitch);
}

void AudioMixer::setLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == voice) v.loop = loop;
}

void AudioMixer::setMuted(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
}

bool AudioMixer::muted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::mix(float* out, int frames) {
    // Voices are added onto the buffer, so it must start silent; max turns a negative frame count
    // into an empty range.
    std::fill(out, out + 2 * std::max(frames, 0), 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        // A voice whose waveform is still being rendered starts once it is ready.
        if (!v.wave && !(v.wave = readyWave(v.key))) continue;
        if (v.wave->empty()) {
            // Moved to its end with looping off, so the erase after the loop removes it; an empty
            // waveform has no sample to read.
            v.position = v.clipLength;
            v.loop = false;
            continue;
        }
        const std::vector<float>& w = *v.wave;
        const size_t size = w.size();
        for (int f = 0; f < frames; ++f) {
            if (v.position >= v.clipLength) {
                if (!v.loop) break;
                // Keeps the overshoot so the loop stays in time: position 1000.5 in a clip of 1000
                // samples becomes 0.5.
                v.position = std::fmod(v.position, v.clipLength);
            }
            // Clips longer than the rendered waveform repeat it.
            double p = std::fmod(v.position, static_cast<double>(size));
            size_t i = static_cast<size_t>(p);
            float frac = static_cast<float>(p - static_cast<double>(i));
            // Blends neighbouring samples: at 2.25 the result is three quarters of w[2] and one
            // quarter of w[3]. The modulo joins the last sample to the first.
            float s = w[i] + (w[(i + 1) % size] - w[i]) * frac;
            if (!muted_) {
                out[2 * f] += s * v.volume;
                out[2 * f + 1] += s * v.volume;
            }
            // Outside the mute test, so muted voices keep their place. At pitch 2 a clip ends in
            // half the time.
            v.position += v.pitch;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.clipLength; });
    // Summed voices can exceed full scale: two at 0.8 add up to 1.6, which is cut to 1.0.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace frontend
