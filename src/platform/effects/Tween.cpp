// Tweens of scene objects' transforms.
#include "platform/effects/Tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace platform {

namespace {

// Moves, turns and scales objects by blending a start value into an end value along an easing
// curve. A request becomes a TweenRecord, which add keeps in a bounded history and also copies
// into active_, where onFrame advances it. begin fixes the start, end and duration, either inside
// add or, after a delay, in onFrame. Cancelling only sets a flag; onFrame alone erases entries,
// then runs the on-complete calls last, so those calls may start or cancel tweens freely.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

float power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float powIn(float t, int n) { return power(t, n); }
// The ease-in curve turned about its middle: it starts fast and slows toward 1.
float powOut(float t, int n) { return 1.0f - power(1.0f - t, n); }
// The halves meet at 0.5. With n = 2 and t = 0.5 the first formula gives 2 * 0.25 = 0.5 and the
// second 1 - 1 / 2 = 0.5.
float powInOut(float t, int n) {
    return t < 0.5f ? power(2.0f, n - 1) * power(t, n) : 1.0f - power(-2.0f * t + 2.0f, n) / 2.0f;
}

float bounceOut(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float elasticOut(float t) {
    // The ends are returned exactly, because at t = 1 the fading sine would still leave about
    // 0.0005 on top of 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float p = 0.3f, s = p / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * math::kPi) / p) + 1.0f;
}

struct Named {
    const char* name;
    EaseType type;
};
constexpr Named kEaseNames[] = {
    {"linear", EaseType::Linear},
    {"easeInQuad", EaseType::EaseInQuad}, {"easeOutQuad", EaseType::EaseOutQuad}, {"easeInOutQuad", EaseType::EaseInOutQuad},
    {"easeInCubic", EaseType::EaseInCubic}, {"easeOutCubic", EaseType::EaseOutCubic}, {"easeInOutCubic", EaseType::EaseInOutCubic},
    {"easeInQuart", EaseType::EaseInQuart}, {"easeOutQuart", EaseType::EaseOutQuart}, {"easeInOutQuart", EaseType::EaseInOutQuart},
    {"easeInQuint", EaseType::EaseInQuint}, {"easeOutQuint", EaseType::EaseOutQuint}, {"easeInOutQuint", EaseType::EaseInOutQuint},
    {"easeInSine", EaseType::EaseInSine}, {"easeOutSine", EaseType::EaseOutSine}, {"easeInOutSine", EaseType::EaseInOutSine},
    {"easeInExpo", EaseType::EaseInExpo}, {"easeOutExpo", EaseType::EaseOutExpo}, {"easeInOutExpo", EaseType::EaseInOutExpo},
    {"easeInCirc", EaseType::EaseInCirc}, {"easeOutCirc", EaseType::EaseOutCirc}, {"easeInOutCirc", EaseType::EaseInOutCirc},
    {"easeInBack", EaseType::EaseInBack}, {"easeOutBack", EaseType::EaseOutBack}, {"easeInOutBack", EaseType::EaseInOutBack},
    {"easeInBounce", EaseType::EaseInBounce}, {"easeOutBounce", EaseType::EaseOutBounce}, {"easeInOutBounce", EaseType::EaseInOutBounce},
    {"easeInElastic", EaseType::EaseInElastic}, {"easeOutElastic", EaseType::EaseOutElastic}, {"easeInOutElastic", EaseType::EaseInOutElastic},
    {"spring", EaseType::Spring},
};

Vec3 readValue(const GameObject& o, TweenKind kind, bool isLocal) {
    const Transform& t = o.transform();
    switch (kind) {
        case TweenKind::Move: return isLocal ? t.localPosition() : t.position();
        case TweenKind::Rotate: return isLocal ? t.localEulerAngles() : t.eulerAngles();
        // Scale is read and written in local form only, so isLocal makes no difference to it.
        case TweenKind::Scale: return t.localScale();
    }
    return Vec3(0.0f);
}

void writeValue(GameObject& o, TweenKind kind, bool isLocal, Vec3 v) {
    Transform& t = o.transform();
    switch (kind) {
        case TweenKind::Move: isLocal ? t.setLocalPosition(v) : t.setPosition(v); break;
        case TweenKind::Rotate: isLocal ? t.setLocalEulerAngles(v) : t.setEulerAngles(v); break;
        case TweenKind::Scale: t.setLocalScale(v); break;
    }
}

}  // namespace

// ---- curves ------------------------------------------------------------------------------------

float Tween::ease(EaseType type, float t) {
    // The clamp also keeps the square roots of the Circ curves and the fractional power in Spring
    // from getting a negative base, which would give NaN.
    t = math::clamp01(t);
    // Sets how far the Back curves overshoot: with this value EaseInBack dips to about -0.1 near t
    // = 0.42.
    const float s = 1.70158f;
    switch (type) {
        case EaseType::Linear: return t;
        case EaseType::EaseInQuad: return powIn(t, 2);
        case EaseType::EaseOutQuad: return powOut(t, 2);
        case EaseType::EaseInOutQuad: return powInOut(t, 2);
        case EaseType::EaseInCubic: return powIn(t, 3);
        case EaseType::EaseOutCubic: return powOut(t, 3);
        case EaseType::EaseInOutCubic: return powInOut(t, 3);
        case EaseType::EaseInQuart: return powIn(t, 4);
        case EaseType::EaseOutQuart: return powOut(t, 4);
        case EaseType::EaseInOutQuart: return powInOut(t, 4);
        case EaseType::EaseInQuint: return powIn(t, 5);
        case EaseType::EaseOutQuint: return powOut(t, 5);
        case EaseType::EaseInOutQuint: return powInOut(t, 5);
        case EaseType::EaseInSine: return 1.0f - std::cos(t * math::kPi / 2.0f);
        case EaseType::EaseOutSine: return std::sin(t * math::kPi / 2.0f);
        case EaseType::EaseInOutSine: return -(std::cos(math::kPi * t) - 1.0f) / 2.0f;
        // At 0 the power alone would give 2^-10, about 0.001, so the tween would start with a
        // small jump.
        case EaseType::EaseInExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case EaseType::EaseOutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case EaseType::EaseInOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case EaseType::EaseInCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case EaseType::EaseOutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case EaseType::EaseInOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
        case EaseType::EaseInBack: return t * t * ((s + 1.0f) * t - s);
        case EaseType::EaseOutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
        case EaseType::EaseInOutBack: {
            // Each half of this curve is scaled down by 2, so the overshoot is widened first; the
            // dip then stays at about 0.1.
            const float s2 = s * 1.525f;
            return t < 0.5f ? (power(2.0f * t, 2) * ((s2 + 1.0f) * 2.0f * t - s2)) / 2.0f
                            : (power(2.0f * t - 2.0f, 2) * ((s2 + 1.0f) * (t * 2.0f - 2.0f) + s2) + 2.0f) / 2.0f;
        }
        // The in-curve is the out-curve run backwards and upside down; Elastic does the same. The
        // in-out forms squeeze one of each into half the time and half the height.
        case EaseType::EaseInBounce: return 1.0f - bounceOut(1.0f - t);
        case EaseType::EaseOutBounce: return bounceOut(t);
        case EaseType::EaseInOutBounce:
            return t < 0.5f ? (1.0f - bounceOut(1.0f - 2.0f * t)) / 2.0f : (1.0f + bounceOut(2.0f * t - 1.0f)) / 2.0f;
        case EaseType::EaseInElastic: return 1.0f - elasticOut(1.0f - t);
        case EaseType::EaseOutElastic: return elasticOut(t);
        case EaseType::EaseInOutElastic:
            return t < 0.5f ? (1.0f - elasticOut(1.0f - 2.0f * t)) / 2.0f : (1.0f + elasticOut(2.0f * t - 1.0f)) / 2.0f;
        case EaseType::Spring:
            // The wobble is multiplied by a power of 1 - t, so it dies out and the curve ends on
            // 1.
            return (std::sin(t * math::kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                   (1.0f + 1.2f * (1.0f - t));
    }
    return t;
}

// On an unknown name `out` keeps its value, so a caller can fill in a default beforehand.
bool Tween::easeFromName(std::string_view name, EaseType& out) {
    for (auto& n : kEaseNames)
        if (sameName(name, n.name)) {
            out = n.type;
            return true;
        }
    return false;
}

bool Tween::loopFromName(std::string_view name, LoopType& out) {
    if (sameName(name, "none")) out = LoopType::None;
    else if (sameName(name, "loop")) out = LoopType::Loop;
    else if (sameName(name, "pingPong")) out = LoopType::PingPong;
    else return false;
    return true;
}

// ---- requests ----------------------------------------------------------------------------------

uint64_t Tween::add(TweenRecord record, TweenOptions options) {
    // The record must already hold an object, as its name is read below without a null check.
    GameObject* o = record.object.get();
    // One tween of a kind per object: the newest wins.
    for (auto& t : active_)
        if (!t.cancelled && t.record.kind == record.kind && t.record.object.get() == o) t.cancelled = true;

    // Ids start at 1, which leaves 0 free to mean that nothing was started.
    record.id = nextId_++;
    record.objectName = o->name();
    Active t;
    // The call is taken out before the options are stored, so the request history does not keep
    // the callback and what it captured alive.
    t.onComplete = std::move(options.onComplete);
    options.onComplete = nullptr;
    record.options = options;
    // This copy must come before the record is moved into the history below.
    t.record = record;
    t.delayLeft = std::max(0.0f, options.delay);
    requests_.push_back(std::move(record));
    if (requests_.size() > kHistory) requests_.pop_front();
    ++requestCount_;
    // Without a delay the start value is read now, not on the next frame. A delayed tween reads it
    // in onFrame, so it picks up any change made to the object meanwhile.
    if (t.delayLeft <= 0.0) begin(t);
    active_.push_back(std::move(t));
    return active_.back().record.id;
}

// Needs the object's current value, so it runs when the motion starts. If the object is already
// gone, the tween only counts as started and onFrame drops it.
void Tween::begin(Active& t) {
    t.started = true;
    const TweenRecord& r = t.record;
    GameObject* o = r.object.get();
    if (!o) return;
    t.start = readValue(*o, r.kind, r.options.isLocal);
    t.end = r.target;
    if (r.kind == TweenKind::Rotate) {
        // Each angle takes the short way round; a one-axis turn keeps the other two.
        for (int i = 0; i < 3; ++i) {
            if (r.axis >= 0 && i != r.axis) t.end[i] = t.start[i];
            else t.end[i] = t.start[i] + math::deltaAngle(t.start[i], r.target[i]);
        }
    }
    float distance = glm::length(t.end - t.start);
    // A positive speed overrides time: a distance of 6 at speed 2 takes 3 seconds. For a rotation
    // the distance is the length of the three angle differences taken together. With no distance
    // to cover the duration is 0 and the tween ends on its first step.
    t.duration = r.options.speed > 0.0f ? distance / r.options.speed : std::max(0.0f, r.options.time);
}

uint64_t Tween::moveTo(GameObject& object, Vec3 position, TweenOptions options) {
    TweenRecord r;
    r.kind = TweenKind::Move;
    r.object.reset(&object);
    r.target = position;
    return add(std::move(r), std::move(options));
}

uint64_t Tween::moveFrom(GameObject& object, Vec3 position, TweenOptions options) {
    TweenRecord r;
    r.kind = TweenKind::Move;
    r.object.reset(&object);
    // The present position has to be read before the object is moved away below, or the tween
    // would have nowhere to return to. If another move is under way, the point it has reached
    // becomes the target.
    r.target = readValue(object, TweenKind::Move, options.isLocal);
    r.hasFrom = true;
    r.from = position;
    // Written before add, since begin reads the start value from the object. With a delay the
    // object waits at this position.
    writeValue(object, TweenKind::Move, options.isLocal, position);
    return add(std::move(r), std::move(options));
}

uint64_t Tween::rotateTo(GameObject& object, Vec3 eulerDegrees, TweenOptions options) {
    TweenRecord r;
    r.kind = TweenKind::Rotate;
    r.object.reset(&object);
    r.target = eulerDegrees;
    return add(std::move(r), std::move(options));
}

uint64_t Tween::rotateTo(GameObject& object, std::string_view axis, float degrees, TweenOptions options) {
    int a = sameName(axis, "x") ? 0 : sameName(axis, "y") ? 1 : sameName(axis, "z") ? 2 : -1;
    if (a < 0) {
        world().log().error("Tween on '" + object.path() + "': unknown rotation axis \"" + std::string(axis) +
                            "\"; name \"x\", \"y\" or \"z\"");
        // Returns before add, so a rotation already running on the object goes on.
        return 0;
    }
    TweenRecord r;
    r.kind = TweenKind::Rotate;
    r.object.reset(&object);
    r.axis = a;
    // The other two components stay 0 and are not used: begin holds those axes at their start
    // angles.
    r.target[a] = degrees;
    return add(std::move(r), std::move(options));
}

uint64_t Tween::scaleTo(GameObject& object, Vec3 scale, TweenOptions options) {
    TweenRecord r;
    r.kind = TweenKind::Scale;
    r.object.reset(&object);
    r.target = scale;
    return add(std::move(r), std::move(options));
}

void Tween::cancel(GameObject& object) {
    // This covers tweens of every kind on the object, including those still waiting out a delay.
    for (auto& t : active_)
        if (t.record.object.get() == &object) t.cancelled = true;
}

void Tween::cancel(uint64_t id) {
    for (auto& t : active_)
        if (t.record.id == id) t.cancelled = true;
}

void Tween::cancelAll() {
    for (auto& t : active_) t.cancelled = true;
}

bool Tween::isTweening(const GameObject& object) const {
    return std::any_of(active_.begin(), active_.end(),
                       [&](const Active& t) { return !t.cancelled && t.record.object.get() == &object; });
}

bool Tween::isRunning(uint64_t id) const {
    // A tween in its delay counts as running; one whose object is gone does not, even before
    // onFrame has removed it.
    return std::any_of(active_.begin(), active_.end(),
                       [&](const Active& t) { return !t.cancelled && t.record.id == id && t.record.object; });
}

size_t Tween::activeCount() const {
    return static_cast<size_t>(std::count_if(active_.begin(), active_.end(),
                                             [](const Active& t) { return !t.cancelled && t.record.object; }));
}

// ---- the frame step ----------------------------------------------------------------------------

void Tween::apply(Active& t, float eased) {
    if (GameObject* o = t.record.object.get())
        writeValue(*o, t.record.kind, t.record.options.isLocal, t.start + (t.end - t.start) * eased);
}

void Tween::onFrame(float dt) {
    const double scaled = dt;
    const double real = world().time().unscaledDeltaTime();
    std::vector<std::function<void()>> completed;
    // No game code runs in this loop; on-complete calls wait until it is over.
    for (auto& t : active_) {
        if (t.cancelled) continue;
        GameObject* o = t.record.object.get();
        if (!o) {
            t.cancelled = true;
            continue;
        }
        // Neither the delay nor the elapsed time advances here, so the tween resumes where it
        // stopped.
        if (!o->activeInHierarchy()) continue;
        double step = t.record.options.ignoreTimeScale ? real : scaled;
        if (!t.started) {
            t.delayLeft -= step;
            if (!Time::reached(0.0, t.delayLeft)) continue;
            // The part of the frame left after the delay goes into the motion: with 0.02 left and
            // a step of 0.05, the tween starts 0.03 in.
            step = -t.delayLeft;
            begin(t);
        }
        t.elapsed += step;
        EaseType curve = t.record.options.ease;
        // A duration of 0 counts as reached, which keeps it away from the division below.
        if (!Time::reached(t.elapsed, t.duration)) {
            float p = static_cast<float>(t.elapsed / t.duration);
            // On the way back the same curve is retraced, so an ease-in on the way out slows down
            // on the return.
            apply(t, ease(curve, t.forward ? p : 1.0f - p));
            continue;
        }
        // The end of a pass lands exactly on its end value.
        Vec3 endValue = t.forward ? t.end : t.start;
        writeValue(*o, t.record.kind, t.record.options.isLocal, endValue);
        // Copied, not moved, because a looping tween needs the call again at the end of its next
        // pass.
        if (t.onComplete) completed.push_back(t.onComplete);
        switch (t.record.options.loop) {
            case LoopType::None: t.cancelled = true; break;
            case LoopType::Loop:
            case LoopType::PingPong:
                if (t.record.options.loop == LoopType::PingPong) t.forward = !t.forward;
                // Time beyond the end carries into the next pass, which keeps loops in step: 1.05
                // of a 1-second pass leaves 0.05.
                t.elapsed = std::max(0.0, t.elapsed - t.duration);
                // A frame longer than a whole further pass is cut short: 0.5 elapsed of a 0.1 pass
                // leaves 0.4, which is set to 0. So a tween completes at most one pass, and makes
                // one call, per frame.
                if (Time::reached(t.elapsed, t.duration)) t.elapsed = 0.0;
                break;
        }
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const Active& t) { return t.cancelled; }),
                  active_.end());
    // These are copies in a local list, so a call may add to active_ safely. Cancelling another
    // tween from here does not stop its call if it finished in this same frame.
    for (auto& call : completed) call();
}

}  // namespace platform
