// The animation clock: once a frame, after the frame hooks, every enabled clip player and animator
// on an active object advances by the frame time and fires the timeline events it passed.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace platform {

class Animation;
class Animator;
enum class WrapMode;

// One timeline event passed during a step: when (unwrapped seconds since play) and which.
struct EventCrossing {
    double at;
    size_t index;
};

// The moments at which the clip positions `positions` (seconds into a clip of `length`) are passed
// while the clock runs from `from` to `to` (unwrapped seconds), in time order. `from` itself counts
// only when `includeFrom` (the first step after play, so events at 0 fire). Once and ClampForever pass
// each position once; Loop once per pass; PingPong once each way.
std::vector<EventCrossing> eventCrossings(const std::vector<float>& positions, double length, WrapMode wrap,
                                          double from, double to, bool includeFrom);

class AnimationService : public Service {
public:
    explicit AnimationService(World& world) : Service(world) {}

    void add(Animation& player);
    void remove(Animation& player);
    void add(Animator& animator);
    void remove(Animator& animator);
    size_t playerCount() const;
    size_t animatorCount() const;

    void onFrame(float dt) override;

private:
    std::vector<Ref<Animation>> players_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace platform
