// Tweens: move, turn or scale a scene object's transform to a target over a time, with named options
// (easing curve, delay, loop kind, local or world space, on-complete call, scaled or real time). The
// start value is taken when the delay is over; a tween ends exactly on its target. Driven once a frame
// by the frame loop; a tween waits while its object is inactive and ends with it.
//
//   platform::TweenOptions o;
//   o.time = 0.5f;
//   o.ease = platform::EaseType::EaseOutBack;
//   o.onComplete = [] { ... };
//   world.service<platform::Tween>().moveTo(panel, {0, 2, 0}, o);
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace platform {

enum class EaseType {
    Linear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    Spring,
};

enum class LoopType {
    None,      // once; on-complete is called at the end
    Loop,      // starts over from the start value; on-complete is called at the end of every pass
    PingPong,  // runs back and forth; on-complete is called at the end of every pass
};

struct TweenOptions {
    float time = 1.0f;   // seconds
    float speed = 0.0f;  // when above 0: units (or degrees) per second, instead of `time`
    float delay = 0.0f;  // seconds before it starts
    EaseType ease = EaseType::EaseOutExpo;
    LoopType loop = LoopType::None;
    bool isLocal = false;          // local position or rotation instead of world
    bool ignoreTimeScale = false;  // real time: plays on while the game is paused
    std::function<void()> onComplete;
};

enum class TweenKind { Move, Rotate, Scale };

struct TweenRecord {
    uint64_t id = 0;
    TweenKind kind = TweenKind::Move;
    Ref<GameObject> object;
    std::string objectName;
    Vec3 target{0.0f};            // position, Euler angles in degrees, or scale
    bool hasFrom = false;         // move-from: `from` was taken at the request
    Vec3 from{0.0f};
    int axis = -1;                // a rotation of one axis only (0 x, 1 y, 2 z), else -1
    TweenOptions options;         // without the on-complete call
};

class Tween : public Service {
public:
    explicit Tween(World& world) : Service(world) {}

    // Each returns the tween's id, or 0 when nothing was started. A new tween of the same kind on the
    // same object replaces the old one (whose on-complete is not called).
    uint64_t moveTo(GameObject& object, Vec3 position, TweenOptions options = {});
    // Puts the object at `position` at once and moves it back to where it was.
    uint64_t moveFrom(GameObject& object, Vec3 position, TweenOptions options = {});
    uint64_t rotateTo(GameObject& object, Vec3 eulerDegrees, TweenOptions options = {});
    // Turns one axis, named "x", "y" or "z", to `degrees`; 0 and a log line for another name.
    uint64_t rotateTo(GameObject& object, std::string_view axis, float degrees, TweenOptions options = {});
    uint64_t scaleTo(GameObject& object, Vec3 scale, TweenOptions options = {});

    // Stops tweens where they are, without their on-complete call.
    void cancel(GameObject& object);
    void cancel(uint64_t id);
    void cancelAll();
    bool isTweening(const GameObject& object) const;
    bool isRunning(uint64_t id) const;
    size_t activeCount() const;

    // Every request (the last kHistory), oldest first, and the count of all.
    const std::deque<TweenRecord>& requests() const { return requests_; }
    size_t requestCount() const { return requestCount_; }

    // The easing curve at t in [0, 1]: 0 at 0, 1 at 1 (some overshoot in between).
    static float ease(EaseType type, float t);
    // Names as scenes write them ("easeOutExpo", "linear", "pingPong", ...), any case.
    static bool easeFromName(std::string_view name, EaseType& out);
    static bool loopFromName(std::string_view name, LoopType& out);

    void onFrame(float dt) override;

    static constexpr size_t kHistory = 256;

private:
    struct Active {
        TweenRecord record;
        std::function<void()> onComplete;
        double delayLeft = 0.0;
        double elapsed = 0.0;
        double duration = 0.0;
        bool started = false;
        bool forward = true;  // ping-pong direction
        bool cancelled = false;
        Vec3 start{0.0f};
        Vec3 end{0.0f};
    };

    uint64_t add(TweenRecord record, TweenOptions options);
    void begin(Active& t);
    void apply(Active& t, float eased);

    std::vector<Active> active_;
    std::deque<TweenRecord> requests_;
    size_t requestCount_ = 0;
    uint64_t nextId_ = 1;
};

}  // namespace platform
