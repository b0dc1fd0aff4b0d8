// The audio service.
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/core/World.h"

namespace platform {

// Keeps a list of the sources with something to play and a log of the sounds that began. A source
// enters the list through track() when it starts a sound; onFrame() then moves it on and lets it
// go once nothing is left. record() copies the source's settings at that moment, so later changes
// to the source do not alter the log.
int Audio::playCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [&](const Play& p) { return p.clip == clip; }));
}

bool Audio::listenerOn() const {
    for (AudioListener* l : world().findObjectsOfType<AudioListener>())
        if (l->enabled()) return true;
    return false;
}

std::vector<AudioSource*> Audio::playingSources() const {
    std::vector<AudioSource*> out;
    for (auto& r : tracked_)
        if (AudioSource* s = r.get(); s && s->isPlaying()) out.push_back(s);
    return out;
}

void Audio::track(AudioSource& s) {
    if (s.tracked_) return;
    s.tracked_ = true;
    tracked_.emplace_back(&s);
}

void Audio::record(const AudioSource& s, const AudioSource::Voice& v, double at) {
    Play p;
    p.clip = v.clip.name;
    p.source = s.gameObject().path();
    // Only the source's volume is clamped: volume 1.5 with a one-shot scale of 2 gives 2.
    p.volume = std::clamp(s.volume, 0.0f, 1.0f) * v.volumeScale;
    p.pitch = s.pitch;
    p.time = at;
    p.frame = world().time().frameCount();
    p.oneShot = v.oneShot;
    p.loop = !v.oneShot && s.loop;
    p.muted = s.mute;
    p.heard = !s.mute && p.volume > 0.0f && listenerOn();
    // A full log loses its oldest 5000 records at once, and playCount() no longer counts them.
    if (plays_.size() >= kKeep) plays_.erase(plays_.begin(), plays_.begin() + kKeep / 2);
    plays_.push_back(std::move(p));
}

void Audio::onFrame(float) {
    double now = world().time().realTimeExact();
    // advance() may record a delayed start; it never adds to the list.
    std::erase_if(tracked_, [&](Ref<AudioSource>& r) {
        AudioSource* s = r.get();
        if (s && s->advance(now)) return false;
        // Without this, track() would skip the source at its next start.
        if (s) s->tracked_ = false;
        return true;
    });
}

}  // namespace platform
