// The named-clip player.
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationService.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Keeps one clock per named clip and runs at most one of them at a time, the one current_ points
// at, with -1 for none. Clips are added first; play and crossFade then look a name up and go
// through start, which rewinds the clock. AnimationService calls advance with the frame time,
// which moves the clock, sends the events it passed and stops a Once clip at its end. playSerial_
// changes on every start and stop, so advance can tell when an event handler has switched clips
// under it.
constexpr double kEps = 1e-7;
}

float AnimationState::localTime() const {
    double len = clip.length;
    if (len <= 0.0) return 0.0f;
    switch (wrapMode) {
        case WrapMode::Loop:
            return static_cast<float>(std::fmod(std::max(time, 0.0), len));
        case WrapMode::PingPong: {
            // One full trip out and back lasts twice the length, and the second half is mirrored.
            // With length 2, time 3 gives 4 - 3 = 1 on the way back, and time 5 wraps to 1 on the
            // way out.
            double t = std::fmod(std::max(time, 0.0), 2.0 * len);
            return static_cast<float>(t <= len ? t : 2.0 * len - t);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return static_cast<float>(std::clamp(time, 0.0, len));
}

float AnimationState::normalizedTime() const {
    // Not wrapped, so 3 seconds into a 2-second loop gives 1.5. A zero-length clip counts as
    // finished instead of dividing by zero.
    return clip.length > 0.0f ? static_cast<float>(time / clip.length) : 1.0f;
}

void Animation::addClip(AnimationClip c) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is caught
    // along with negative lengths.
    if (!(c.length >= 0.0f)) {
        world().log().error("Animation on '" + gameObject().path() + "': clip \"" + c.name +
                            "\" has a negative length; give it its length in seconds");
        c.length = 0.0f;
    }
    int i = indexOf(c.name);
    if (i >= 0) {
        // The wrap mode is read before the move empties c. Speed and time stay as they were, so
        // replacing the clip that is playing does not rewind it.
        states_[i].wrapMode = c.wrapMode;
        states_[i].clip = std::move(c);
        return;
    }
    AnimationState s;
    s.wrapMode = c.wrapMode;
    s.clip = std::move(c);
    // Growing the vector may move the states, so a pointer from state() or a reference from
    // currentClip() must not be held across addClip.
    states_.push_back(std::move(s));
}

int Animation::indexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].clip.name == name) return static_cast<int>(i);
    return -1;
}

bool Animation::hasClip(std::string_view name) const { return indexOf(name) >= 0; }

void Animation::reportUnknown(std::string_view name, std::string_view what) const {
    world().log().error("Animation on '" + gameObject().path() + "': " + std::string(what) + " of unknown clip \"" +
                        std::string(name) + "\"; add the clip with addClip in the scene builder");
}

AnimationState* Animation::state(std::string_view name) {
    int i = indexOf(name);
    if (i < 0) {
        reportUnknown(name, "settings");
        return nullptr;
    }
    return &states_[i];
}

const AnimationState* Animation::state(std::string_view name) const {
    int i = indexOf(name);
    if (i < 0) {
        reportUnknown(name, "settings");
        return nullptr;
    }
    return &states_[i];
}

float Animation::clipLength(std::string_view name) const {
    int i = indexOf(name);
    if (i < 0) {
        reportUnknown(name, "length");
        return 0.0f;
    }
    return states_[i].clip.length;
}

void Animation::setWrapMode(WrapMode mode) {
    for (auto& s : states_) s.wrapMode = mode;
}

bool Animation::start(int index) {
    // The outgoing clip is rewound here because only the current clip's clock is touched by later
    // calls to stop().
    if (current_ >= 0 && current_ != index) states_[current_].time = 0.0;
    current_ = index;
    states_[index].time = 0.0;
    firstStep_ = true;
    ++playSerial_;
    return true;
}

bool Animation::play(std::string_view name) {
    int i = indexOf(name);
    if (i < 0) {
        reportUnknown(name, "play");
        return false;
    }
    if (current_ == i) return true;  // already playing: goes on
    return start(i);
}

bool Animation::play() {
    if (clip.empty()) {
        world().log().error("Animation on '" + gameObject().path() +
                            "': play without a default clip; set `clip` or play a clip by name");
        return false;
    }
    return play(clip);
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    int i = indexOf(name);
    if (i < 0) {
        reportUnknown(name, "cross-fade");
        return false;
    }
    if (current_ == i) return true;
    // Taken before start overwrites current_. It is empty when nothing was playing.
    fadeFrom_ = current_ >= 0 ? states_[current_].clip.name : std::string();
    fadeLength_ = std::max(0.0f, fadeLength);
    return start(i);
}

void Animation::stop() {
    if (current_ >= 0) states_[current_].time = 0.0;
    current_ = -1;
    firstStep_ = false;
    ++playSerial_;
}

void Animation::stop(std::string_view name) {
    int i = indexOf(name);
    if (i < 0) {
        reportUnknown(name, "stop");
        return;
    }
    if (current_ == i) stop();
}

bool Animation::isPlaying(std::string_view name) const {
    return current_ >= 0 && states_[current_].clip.name == name;
}

const std::string& Animation::currentClip() const {
    static const std::string none;
    return current_ >= 0 ? states_[current_].clip.name : none;
}

float Animation::currentTime() const { return current_ >= 0 ? states_[current_].localTime() : 0.0f; }

void Animation::onEnable() {
    world().service<AnimationService>().add(*this);
    if (playAutomatically && !clip.empty()) play(clip);
}

void Animation::onDisable() {
    // Clears current_, so when onEnable plays the default clip again it starts from 0 and is not
    // taken for one already playing.
    stop();
    if (auto* s = world().findService<AnimationService>()) s->remove(*this);
}

void Animation::onDestroy() {
    if (auto* s = world().findService<AnimationService>()) s->remove(*this);
}

void Animation::advance(float dt) {
    if (current_ < 0) return;
    const int index = current_;
    const uint64_t serial = playSerial_;
    AnimationState& s = states_[index];
    double from = s.time;
    s.time += static_cast<double>(dt) * s.speed;
    double to = s.time;
    bool includeFrom = firstStep_;
    // Cleared before any event is sent: a handler that starts a clip sets it again, and that must
    // last until the next advance.
    firstStep_ = false;

    if (!s.clip.events.empty()) {
        std::vector<float> positions;
        positions.reserve(s.clip.events.size());
        for (auto& e : s.clip.events) positions.push_back(e.time);
        // Uses the state's wrap mode, which may differ from the clip's own. For a 1-second loop
        // stepping from 0.9 to 1.2, an event at 0.1 is passed at 1.1.
        auto crossings = eventCrossings(positions, s.clip.length, s.wrapMode, from, to, includeFrom);
        // Copies: a handler may replace the clip or stop this player.
        std::vector<AnimationEvent> events = s.clip.events;
        for (auto& c : crossings) {
            const AnimationEvent& e = events[c.index];
            world().sendMessage(gameObject(), e.function, e.arg, Receiver::Required);
            if (playSerial_ != serial || !isActiveAndEnabled()) return;
        }
    }

    // Looked up again by index, because a handler may have added a clip and moved the vector's
    // storage, leaving s dangling.
    AnimationState& now = states_[index];
    // The tolerance absorbs rounding in the summed frame times, which could otherwise keep the
    // clip playing one frame longer. ClampForever is not stopped here, so it still counts as
    // playing past its end.
    if (now.wrapMode == WrapMode::Once && now.time + kEps >= now.clip.length) stop();
}

}  // namespace platform
