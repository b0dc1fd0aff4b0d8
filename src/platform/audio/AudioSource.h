// An audio source: plays its clip (once, looping, or after a delay) and overlapping one-shot clips.
//
// Playback runs on the world's unscaled clock, as sound does not slow down with the time scale: a
// clip of L seconds at pitch p plays for L / |p| seconds. isPlaying() is true from play() until the
// clip has ended (a looping clip until stop()), during a delayed start, and while any one-shot still
// sounds; muting, a volume of 0 or a switched-off listener silence a source without stopping it.
// Disabling the source or deactivating its object stops it; a disabled source refuses to play.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;  // 0 to 1; values outside are clamped when heard
    float pitch = 1.0f;   // playback speed; a negative pitch plays as fast as its size, 0 holds the sound
    bool loop = false;
    bool mute = false;
    int priority = 128;  // 0 most important, 256 least
    bool playOnAwake = true;  // plays `clip` each time the source is enabled

    // Starts `clip` from its beginning (replacing the one playing); one-shots go on.
    void play();
    // As play(), after `seconds` of real time.
    void playDelayed(float seconds);
    // Plays `c` once over whatever plays, at volume × volumeScale; loop does not apply.
    void playOneShot(const AudioClip& c, float volumeScale = 1.0f);
    // Stops the clip, a delayed start and every one-shot.
    void stop();

    bool isPlaying() const;
    // Seconds into the playing clip (0 while none plays or its start is delayed).
    float time() const;

    struct Voice {
        AudioClip clip;
        double position = 0.0;  // seconds into the clip
        double delay = 0.0;     // seconds until it starts
        float volumeScale = 1.0f;
        bool oneShot = false;
        uint64_t serial = 0;    // one number per sound started (unique in the world), for the mixer
    };
    // What the source plays, as of now: the clip first (if any), then the one-shots.
    std::vector<Voice> voices() const;

private:
    friend class Audio;
    void onEnable() override;
    void onDisable() override;

    bool canPlay(const AudioClip& c, bool oneShot);
    double now() const;
    // Moves every voice on to `t`; false when nothing is left to play.
    bool advance(double t);
    static Voice progressed(Voice v, double elapsed, double speed, bool looping, bool& alive);
    void startMain(double delay);

    std::optional<Voice> main_;
    std::vector<Voice> shots_;
    double last_ = 0.0;
    bool tracked_ = false;
    bool warned_ = false;
};

}  // namespace platform
