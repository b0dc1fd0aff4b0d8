// The animation clock that drives clip players and animators once a frame.
#include "platform/animation/AnimationService.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"

namespace platform {

namespace {

constexpr double kEps = 1e-7;      // 60 frames of 1/60 s reach 1 s
constexpr int kMaxPasses = 64;     // passes of one position counted in a single step

template <class T>
void addTo(std::vector<Ref<T>>& list, T& item) {
    for (auto& r : list)
        if (r.get() == &item) return;
    list.emplace_back(&item);
}

template <class T>
void removeFrom(std::vector<Ref<T>>& list, T& item) {
    for (auto& r : list)
        if (r.get() == &item) r.reset();
}

template <class T>
void compact(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

}  // namespace

std::vector<EventCrossing> eventCrossings(const std::vector<float>& positions, double length, WrapMode wrap,
                                          double from, double to, bool includeFrom) {
    std::vector<EventCrossing> out;
    if (to < from) return out;
    auto passed = [&](double t) { return (includeFrom ? t + kEps >= from : t > from + kEps) && t <= to + kEps; };
    bool repeats = length > 0.0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
    for (size_t i = 0; i < positions.size(); ++i) {
        double e = std::clamp(static_cast<double>(positions[i]), 0.0, std::max(length, 0.0));
        if (!repeats) {
            if (passed(e)) out.push_back({e, i});
            continue;
        }
        // A loop passes e at e + k·length; a ping-pong passes it going out at e + 2k·length and
        // coming back at 2(k+1)·length − e (the turning points only once).
        double period = wrap == WrapMode::Loop ? length : 2.0 * length;
        double k0 = std::max(0.0, std::floor((from - e) / period) - 1.0);
        for (int n = 0; n < kMaxPasses; ++n) {
            double base = (k0 + n) * period;
            if (base + e > to + kEps) break;
            if (passed(base + e)) out.push_back({base + e, i});
            if (wrap == WrapMode::PingPong && e > 0.0 && e < length && passed(base + period - e))
                out.push_back({base + period - e, i});
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const EventCrossing& a, const EventCrossing& b) {
        return a.at < b.at - kEps || (std::fabs(a.at - b.at) <= kEps && a.index < b.index);
    });
    return out;
}

void AnimationService::add(Animation& player) { addTo(players_, player); }
void AnimationService::remove(Animation& player) { removeFrom(players_, player); }
void AnimationService::add(Animator& animator) { addTo(animators_, animator); }
void AnimationService::remove(Animator& animator) { removeFrom(animators_, animator); }

size_t AnimationService::playerCount() const {
    return static_cast<size_t>(std::count_if(players_.begin(), players_.end(), [](auto& r) { return bool(r); }));
}
size_t AnimationService::animatorCount() const {
    return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](auto& r) { return bool(r); }));
}

void AnimationService::onFrame(float dt) {
    float realDt = world().time().unscaledDeltaTime();
    // Events may enable new players (they start next frame) or switch others off (skipped at once).
    size_t n = players_.size();
    for (size_t i = 0; i < n; ++i) {
        Animation* p = players_[i].get();
        if (p && p->isActiveAndEnabled()) p->advance(dt);
    }
    n = animators_.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled()) a->advance(dt, realDt);
    }
    compact(players_);
    compact(animators_);
}

}  // namespace platform
