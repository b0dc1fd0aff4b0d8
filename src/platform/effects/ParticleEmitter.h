// A particle emitter (muzzle smoke, barrel sparks, the dust or sparks of a bullet's impact): it records
// the bursts and plays it was asked for; the front end draws a play of an emitter that has a burst
// look, as particles thrown along the object's up axis that fall and fade. Nothing is simulated in
// headless runs.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class ParticleEmitter : public Component {
public:
    float duration = 0.5f;  // seconds a play lasts (scaled time)
    bool playOnAwake = false;

    // The look of a play, for the front end; a burst of 0 is not drawn.
    struct Burst {
        int count = 0;          // particles thrown per play
        Vec4 color{1.0f};
        float speed = 2.0f;     // metres per second, the fastest particle
        float spread = 0.6f;    // sideways share of a particle's start direction (0 straight up the axis)
        float gravity = 9.81f;  // downward pull, metres per second squared
        float size = 0.03f;     // metres across
    };
    Burst burst;

    // Emits `count` particles at once.
    void emit(int count);
    // Starts the emitter's own burst; a play while one runs starts it again.
    void play();
    void stop();
    bool isPlaying() const;

    int emittedCount() const { return emitted_; }  // particles ever emitted by emit()
    int playCount() const { return plays_; }       // plays ever started
    double playStartedAt() const { return playStartedAt_; }  // scaled time of the last play

private:
    void onAwake() override {
        if (playOnAwake) play();
    }
    void onDisable() override { playingUntil_ = -1.0; }

    int emitted_ = 0;
    int plays_ = 0;
    double playingUntil_ = -1.0;
    double playStartedAt_ = 0.0;
};

}  // namespace platform
