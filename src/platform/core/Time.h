// Frame time as the game reads it: scaled and real frame time, the time scale, the fixed physics
// step, time since the scene loaded, real time since start and the frame count.
#pragma once

#include <cstdint>

namespace platform {

class Time {
public:
    // Pause sets this scale; the game never uses 0 and never divides by it.
    static constexpr float kPauseScale = 0.00001f;

    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float fixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
    float timeScale() const { return timeScale_; }
    float time() const { return static_cast<float>(time_); }
    float timeSinceLevelLoad() const { return static_cast<float>(time_ - levelLoadTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(realTime_); }
    float unscaledTime() const { return static_cast<float>(realTime_); }
    uint64_t frameCount() const { return frameCount_; }
    // True while the fixed-step hooks run.
    bool inFixedStep() const { return inFixedStep_; }

    void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    void setFixedDeltaTime(double s) { fixedDeltaTime_ = s > 0.0 ? s : fixedDeltaTime_; }
    void setMaximumDeltaTime(double s) { maximumDeltaTime_ = s; }
    void setMaxFixedStepsPerFrame(int n) { maxFixedSteps_ = n < 1 ? 1 : n; }

    // Exact values for the scheduler.
    double timeExact() const { return time_; }
    double realTimeExact() const { return realTime_; }

    // Two times are the same moment when they differ by less than this (60 frames of 1/60 s reach 1 s).
    static constexpr double kEpsilon = 1e-9;
    static bool reached(double now, double deadline) { return now + kEpsilon >= deadline; }

private:
    friend class World;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double fixedDeltaTime_ = 0.02;
    double maximumDeltaTime_ = 1.0 / 3.0;
    int maxFixedSteps_ = 5;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double realTime_ = 0.0;
    double levelLoadTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace platform
