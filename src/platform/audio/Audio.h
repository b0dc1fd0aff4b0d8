// The audio service: moves every playing source on each frame and records what started playing, for
// tests and for the window's mixer. Headless runs hear nothing; the record is the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace platform {

class Audio : public Service {
public:
    explicit Audio(World& world) : Service(world) {}

    // One sound that started: when its clip began (a delayed play when its delay ran out).
    struct Play {
        std::string clip;
        std::string source;   // path of the source's object
        float volume = 1.0f;  // the source's volume (clamped) times the one-shot scale
        float pitch = 1.0f;
        double time = 0.0;    // unscaled seconds since start
        uint64_t frame = 0;
        bool oneShot = false;
        bool loop = false;
        bool muted = false;
        bool heard = false;   // not muted, some volume, and a listener on
    };
    const std::vector<Play>& plays() const { return plays_; }
    int playCount(std::string_view clip) const;
    void clearPlays() { plays_.clear(); }

    // True while an active, enabled audio listener exists.
    bool listenerOn() const;
    // The sources that play something now, in the order they started.
    std::vector<AudioSource*> playingSources() const;

    void onFrame(float dt) override;

private:
    friend class AudioSource;
    void track(AudioSource& s);
    void record(const AudioSource& s, const AudioSource::Voice& v, double at);
    uint64_t nextSerial() { return nextSerial_++; }

    std::vector<Ref<AudioSource>> tracked_;
    std::vector<Play> plays_;
    uint64_t nextSerial_ = 1;
    static constexpr size_t kKeep = 10000;  // older records are dropped
};

}  // namespace platform
