// One frame of the world; the order of the phases is described in FrameLoop.h.
#include "platform/core/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

namespace platform {

namespace {
std::string typeName(const Component& c) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(c).name();
    std::free(readable);
    return name;
}
}  // namespace

const std::vector<World::HookEntry>& World::hookOrder() {
    if (hookOrderDirty_) {
        hookOrder_.clear();
        for (GameObject* r : roots_)
            r->visit(true, [&](const GameObject& o) {
                for (auto& c : o.components_) {
                    c->hookSlot_ = static_cast<uint32_t>(hookOrder_.size());
                    hookOrder_.push_back({c.get(), c->unusedHooks_});
                }
                return true;
            });
        hookOrderHoles_ = 0;
        hookOrderDirty_ = false;
        phaseSlotsStale_ = true;
    } else if (hookOrderHoles_ > 64 && hookOrderHoles_ * 4 > hookOrder_.size()) {
        // Close up the holes once they are a quarter of the order; the rest keep their order.
        size_t kept = 0;
        for (const HookEntry& e : hookOrder_) {
            if (!e.component) continue;
            e.component->hookSlot_ = static_cast<uint32_t>(kept);
            hookOrder_[kept++] = e;
        }
        hookOrder_.resize(kept);
        hookOrderHoles_ = 0;
        phaseSlotsStale_ = true;
    }
    return hookOrder_;
}

uint8_t World::phaseHook(size_t k) {
    constexpr uint8_t hooks[] = {Component::kFixedHook, Component::kUpdateHook, Component::kLateHook};
    return hooks[k];
}

const std::vector<uint32_t>& World::phaseSlots(uint8_t phase) {
    if (phaseSlotsStale_) {
        for (size_t k = 0; k < 3; ++k) {
            phaseSlots_[k].clear();
            for (size_t i = 0; i < hookOrder_.size(); ++i)
                if (hookOrder_[i].component && !(hookOrder_[i].unusedHooks & phaseHook(k)))
                    phaseSlots_[k].push_back(static_cast<uint32_t>(i));
        }
        phaseSlotsStale_ = false;
    }
    return phaseSlots_[phase == phaseHook(0) ? 0 : phase == phaseHook(1) ? 1 : 2];
}

// Whether nothing comes after the object in hierarchy order: no children, and the last child of
// the last child ... of the last root.
bool World::isLastInHierarchy(const GameObject& o) const {
    const Transform* t = &o.transform_;
    if (!t->children_.empty()) return false;
    for (; t->parent_; t = t->parent_)
        if (t->slot_ + 1 != t->parent_->children_.size()) return false;
    const GameObject& root = t->gameObject();
    return root.rootSlot_ != GameObject::kNotRoot && root.rootSlot_ + 1 == roots_.size();
}

void World::addToHookOrder(Component& c) {
    // A component added to the last object in the hierarchy (how templates and scenes are built,
    // one object after the other) goes at the end; anywhere else the order is walked again.
    if (hookOrderDirty_ || !isLastInHierarchy(*c.gameObject_)) {
        hookOrderDirty_ = true;
        return;
    }
    c.hookSlot_ = static_cast<uint32_t>(hookOrder_.size());
    hookOrder_.push_back({&c, c.unusedHooks_});
    if (!phaseSlotsStale_)
        for (size_t k = 0; k < 3; ++k)
            if (!(c.unusedHooks_ & phaseHook(k))) phaseSlots_[k].push_back(c.hookSlot_);
}

void World::dropFromHookOrder(Component& c) {
    const uint32_t slot = c.hookSlot_;
    c.hookSlot_ = Component::kNoSlot;
    if (hookOrderDirty_ || slot >= hookOrder_.size() || hookOrder_[slot].component != &c) return;
    hookOrder_[slot].component = nullptr;
    ++hookOrderHoles_;
}


template <class F>
void World::runPhase(uint8_t phase, F&& hook) {
    // The order is rebuilt only between phases; objects made during a phase wait for their start,
    // and destruction waits for the frame's end, so every entry stays valid through the phase.
    // A hook may add components, so the list is read afresh at every step.
    const std::vector<HookEntry>& order = hookOrder();
    if (slowHookSeconds_ > 0.0) {
        runPhaseTimed(phase, hook);
        return;
    }
    // Only the components that may have the hook; one seen to leave it during the phase is skipped.
    const std::vector<uint32_t>& slots = phaseSlots(phase);
    for (size_t k = 0, n = slots.size(); k < n; ++k) {
        const HookEntry& entry = order[slots[k]];
        if (entry.unusedHooks & phase) continue;
        Component* c = entry.component;
        if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) hook(*c);
    }
}

template <class F>
void World::runPhaseTimed(uint8_t phase, F& hook) {
    using Clock = std::chrono::steady_clock;
    const std::vector<HookEntry>& order = hookOrder_;
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        if (order[i].unusedHooks & phase) continue;
        Component* c = order[i].component;
        if (!(c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_)) continue;
        const Clock::time_point start = Clock::now();
        hook(*c);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (took > slowHookSeconds_ && c->isAlive())
            log_.warning("slow hook: " + typeName(*c) + " on '" + c->gameObject_->path() +
                         "' took " + std::to_string(took * 1000.0) + " ms in frame " +
                         std::to_string(time_.frameCount()));
    }
}

void World::step(double realDeltaSeconds) {
    if (realDeltaSeconds < 0.0) realDeltaSeconds = 0.0;
    inFrame_ = true;

    // 1. time
    time_.unscaledDeltaTime_ = realDeltaSeconds;
    time_.realTime_ += realDeltaSeconds;
    time_.deltaTime_ = std::min(realDeltaSeconds, time_.maximumDeltaTime_) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;
    input_.beginFrame();

    // 2. starts
    runPendingStarts();

    // 3. fixed steps
    time_.fixedAccumulator_ += time_.deltaTime_;
    int steps = 0;
    double fixedDt = time_.fixedDeltaTime_;
    while (Time::reached(time_.fixedAccumulator_, fixedDt) && steps < time_.maxFixedSteps_) {
        time_.fixedAccumulator_ -= fixedDt;
        time_.fixedTime_ += fixedDt;
        time_.inFixedStep_ = true;
        runPendingStarts();
        runPhase(Component::kFixedHook, [](Component& c) { c.onFixedUpdate(); });
        forEachService([&](Service& s) { s.onFixedStep(static_cast<float>(fixedDt)); });
        time_.inFixedStep_ = false;
        ++steps;
    }
    // Time that the cap left over is dropped, so a slow frame never snowballs.
    if (steps == time_.maxFixedSteps_ && Time::reached(time_.fixedAccumulator_, fixedDt)) time_.fixedAccumulator_ = 0.0;
    if (time_.fixedAccumulator_ < 0.0) time_.fixedAccumulator_ = 0.0;

    // 4. update
    runPendingStarts();
    runPhase(Component::kUpdateHook, [](Component& c) { c.onUpdate(); });

    // 5. services
    forEachService([&](Service& s) { s.onFrame(static_cast<float>(time_.deltaTime_)); });

    // 6. and 7. scheduled calls and routines
    runScheduledCalls();
    runRoutines();

    // 8. late
    runPhase(Component::kLateHook, [](Component& c) { c.onLateUpdate(); });

    // 9. end of frame
    finishFrame();
    inFrame_ = false;
}

void World::finishFrame() {
    // Delayed destruction that has come due joins the queue.
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        auto it = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                        [&](const DelayedDestroy& d) { return !Time::reached(time_.time_, d.due); });
        due.assign(it, delayedDestroys_.end());
        delayedDestroys_.erase(it, delayedDestroys_.end());
        for (auto& d : due) {
            if (!d.life->alive) continue;
            if (d.object) {
                if (!d.object->destroyPending_) {
                    markPending(*d.object);
                    destroyQueue_.push_back(d.object);
                }
            } else if (!d.component->destroyPending_) {
                d.component->destroyPending_ = true;
                componentDestroyQueue_.push_back(d.component);
            }
        }
    }
    processDestroyQueue();

    if (asyncLoad_) {
        std::shared_ptr<AsyncLoad> op = asyncLoad_;
        if (op->isDone) {
            asyncLoad_.reset();
        } else {
            op->progress = std::min(0.9f, op->progress + 0.9f / kAsyncLoadFrames);
            if (op->progress >= 0.9f - 1e-6f) {
                asyncLoad_.reset();
                hasPendingScene_ = false;
                applySceneLoad(op->scene);
                op->progress = 1.0f;
                op->isDone = true;
            }
        }
    }
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        applySceneLoad(pendingScene_);
    }
    forEachService([&](Service& s) { s.onFrameEnd(); });
}

}  // namespace platform
