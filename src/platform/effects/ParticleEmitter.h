// A particle emitter (muzzle smoke, barrel sparks): it records the bursts and plays it was asked for;
// the front end draws them. Nothing is simulated in headless runs.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class ParticleEmitter : public Component {
public:
    float duration = 0.5f;  // seconds a play lasts (scaled time)

    // Emits `count` particles at once.
    void emit(int count);
    // Starts the emitter's own burst; a play while one runs starts it again.
    void play();
    void stop();
    bool isPlaying() const;

    int emittedCount() const { return emitted_; }  // particles ever emitted by emit()
    int playCount() const { return plays_; }       // plays ever started

private:
    void onDisable() override { playingUntil_ = -1.0; }

    int emitted_ = 0;
    int plays_ = 0;
    double playingUntil_ = -1.0;
};

}  // namespace platform
