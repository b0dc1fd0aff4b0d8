// Delayed routines: C++20 coroutines that wait scaled seconds, real seconds, one frame, a condition,
// or another routine. A routine belongs to the behaviour that started it and ends with its object.
//
//   platform::Routine Countdown() { co_await platform::waitSeconds(1); ... }
//   startRoutine(Countdown());
//
// A function returning a Routine returns it unstarted; starting it runs it up to its first wait.
// Every wait, even of 0 s, yields at least one frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

class Component;
struct Life;

enum class WaitKind : uint8_t { None, Frame, ScaledSeconds, RealSeconds, Until };

// Scheduler bookkeeping of one started routine; it lives inside the outermost routine's frame.
struct RoutineRecord {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    std::coroutine_handle<> leaf;  // the innermost routine, resumed when the wait is over
    WaitKind wait = WaitKind::None;
    double deadline = 0.0;
    uint64_t frame = 0;  // frame in which the wait began
    void* predicate = nullptr;
    bool (*testPredicate)(void*) = nullptr;
    bool done = false;
    bool cancelled = false;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineRecord own;                  // used when this is the outermost routine
        RoutineRecord* record = nullptr;    // the record of the outermost routine
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the frame over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as part of the caller; the caller goes on when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
void beginWait(RoutineRecord& rec, std::coroutine_handle<> leaf, WaitKind kind, double seconds);
}

// co_await waitSeconds(s): s seconds of scaled game time.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::beginWait(*h.promise().record, h, WaitKind::ScaledSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// co_await waitRealSeconds(s): s seconds of real time, unaffected by the time scale.
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::beginWait(*h.promise().record, h, WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// co_await nextFrame(): go on in the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::beginWait(*h.promise().record, h, WaitKind::Frame, 0.0);
    }
    void await_resume() const noexcept {}
};

// co_await waitUntil(pred): go on in the first later frame in which pred() is true.
template <class F>
struct WaitUntil {
    F pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineRecord& rec = *h.promise().record;
        detail::beginWait(rec, h, WaitKind::Until, 0.0);
        rec.predicate = &pred;
        rec.testPredicate = [](void* p) -> bool { return (*static_cast<F*>(p))(); };
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(double s) { return {s}; }
inline WaitRealSeconds waitRealSeconds(double s) { return {s}; }
inline WaitFrame nextFrame() { return {}; }
// The condition may capture only what needs no destructor (`this`, plain values, raw pointers): the
// compiler we build with (GCC 12) destroys the temporaries of a co_await expression twice, which
// corrupts captured shared handles (Ref, shared_ptr) and strings.
template <class F>
WaitUntil<F> waitUntil(F pred) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "waitUntil: capture only `this`, plain values or raw pointers in the condition; keep a "
                  "Ref or shared_ptr in a local of the routine and capture a pointer to it, or loop over "
                  "nextFrame() instead");
    return {std::move(pred)};
}

}  // namespace platform
