// Audio sources.
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"

namespace platform {

// Keeps one main voice and any number of one-shots, each a position in a clip that progressed()
// moves by elapsed time. advance() stores the result and the time it was reached in last_; the
// const queries run the same step on copies from last_ to now, so they are exact between frames
// and change nothing. Starting a sound brings the old voices up to date first, then adds the new
// one and has the audio service track the source.
double AudioSource::now() const { return world().time().realTimeExact(); }

AudioSource::Voice AudioSource::progressed(Voice v, double elapsed, double speed, bool looping, bool& alive) {
    alive = true;
    if (v.delay > 0.0) {
        double wait = std::min(v.delay, elapsed);
        // The wait uses up real time first, whatever the pitch, and only the rest moves the clip:
        // a delay of 0.3 with 0.5 elapsed leaves 0.2 s to play.
        v.delay -= wait;
        elapsed -= wait;
        if (v.delay > Time::kEpsilon) return v;
        v.delay = 0.0;
    }
    v.position += elapsed * speed;
    double length = v.clip.length;
    if (Time::reached(v.position, length)) {
        // A looping clip of zero length ends like any other, as fmod by 0 gives no position.
        if (looping && length > 0.0) {
            // Keeps the overshoot, so the loop stays in time: position 5 in a 2 s clip becomes 1.
            v.position = std::fmod(v.position, length);
        } else {
            v.position = length;
            alive = false;
        }
    }
    return v;
}

bool AudioSource::advance(double t) {
    double elapsed = std::max(0.0, t - last_);
    last_ = t;
    double speed = std::abs(static_cast<double>(pitch));
    Audio& audio = world().service<Audio>();
    if (main_) {
        bool waiting = main_->delay > 0.0;
        double delay = main_->delay;
        bool alive;
        Voice v = progressed(*main_, elapsed, speed, loop && !main_->oneShot, alive);
        // Logs the moment the delay ran out, not the frame's time: last step at 10.0, delay 0.3
        // and a frame at 10.5 give 10.3. This comes before the alive check, so a clip that also
        // ended within the step is still logged.
        if (waiting && v.delay == 0.0) audio.record(*this, v, t - elapsed + delay);
        if (alive)
            main_ = v;
        else
            main_.reset();
    }
    std::erase_if(shots_, [&](Voice& s) {
        bool alive;
        s = progressed(s, elapsed, speed, false, alive);
        return !alive;
    });
    return main_.has_value() || !shots_.empty();
}

bool AudioSource::canPlay(const AudioClip& c, bool oneShot) {
    if (!isActiveAndEnabled()) {
        // One flag serves both warnings, so a source logs at most one until onEnable() clears it.
        if (!warned_)
            world().log().warning("audio source on '" + gameObject().path() + "' cannot play '" + c.name +
                                  "': it is disabled or its object is inactive; enable it first");
        warned_ = true;
        return false;
    }
    if (c.empty()) {
        if (oneShot && !warned_)
            world().log().warning("audio source on '" + gameObject().path() +
                                  "' was asked to play no clip once; give the call a registered clip");
        if (oneShot) warned_ = true;
        return false;
    }
    return true;
}

void AudioSource::startMain(double delay) {
    if (!canPlay(clip, false)) return;
    double t = now();
    // Settles the time up to now before the new voice exists; otherwise the next step would also
    // charge it for the time before its start.
    advance(t);
    Voice v;
    v.clip = clip;
    v.delay = delay;
    Audio& audio = world().service<Audio>();
    v.serial = audio.nextSerial();
    main_ = v;
    audio.track(*this);
    // A delayed start is logged by advance() instead.
    if (delay <= 0.0) audio.record(*this, v, t);
}

void AudioSource::play() { startMain(0.0); }

void AudioSource::playDelayed(float seconds) {
    // A negative, NaN or infinite delay starts the clip at once.
    startMain(std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0);
}

void AudioSource::playOneShot(const AudioClip& c, float volumeScale) {
    if (!canPlay(c, true)) return;
    double t = now();
    advance(t);
    Voice v;
    v.clip = c;
    v.volumeScale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
    v.oneShot = true;
    Audio& audio = world().service<Audio>();
    v.serial = audio.nextSerial();
    shots_.push_back(v);
    audio.track(*this);
    audio.record(*this, v, t);
}

void AudioSource::stop() {
    // The source stays in the service's list until the next onFrame(), where advance() finds
    // nothing and it is dropped.
    main_.reset();
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    double elapsed = std::max(0.0, now() - last_);
    double speed = std::abs(static_cast<double>(pitch));
    bool alive = false;
    if (main_) {
        progressed(*main_, elapsed, speed, loop, alive);
        if (alive) return true;
    }
    for (const Voice& s : shots_) {
        progressed(s, elapsed, speed, false, alive);
        if (alive) return true;
    }
    return false;
}

float AudioSource::time() const {
    if (!main_) return 0.0f;
    bool alive;
    Voice v = progressed(*main_, std::max(0.0, now() - last_), std::abs(static_cast<double>(pitch)), loop, alive);
    return alive && v.delay == 0.0 ? static_cast<float>(v.position) : 0.0f;
}

std::vector<AudioSource::Voice> AudioSource::voices() const {
    std::vector<Voice> out;
    double elapsed = std::max(0.0, now() - last_);
    double speed = std::abs(static_cast<double>(pitch));
    bool alive;
    if (main_) {
        Voice v = progressed(*main_, elapsed, speed, loop, alive);
        if (alive) out.push_back(v);
    }
    for (const Voice& s : shots_) {
        Voice v = progressed(s, elapsed, speed, false, alive);
        if (alive) out.push_back(v);
    }
    return out;
}

void AudioSource::onEnable() {
    warned_ = false;
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace platform
