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
                    hookOrder_.push_back({c.get(), c->unusedHooks_, c->started_});
                }
                return true;
            });
        hookOrderHoles_ = 0;
        hookOrderDirty_ = false;
        phaseOrderDirty_ = true;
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
        phaseOrderDirty_ = true;
    }
    return hookOrder_;
}

const std::vector<Component*>& World::phaseOrder(uint8_t phase) {
    hookOrder();
    size_t listed = phaseOrder_[0].size() + phaseOrder_[1].size() + phaseOrder_[2].size();
    if (phaseOrderDirty_ || (phaseHoles_ > 64 && phaseHoles_ * 4 > listed)) {
        for (int p = 0; p < Component::kFramePhases; ++p) {
            const uint8_t hook = static_cast<uint8_t>(1u << p);
            std::vector<Component*>& list = phaseOrder_[static_cast<size_t>(p)];
            list.clear();
            for (HookEntry& e : hookOrder_) {
                e.phaseSlots[static_cast<size_t>(p)] = Component::kNoSlot;
                if (!e.component || !e.started || (e.unusedHooks & hook)) continue;
                e.phaseSlots[static_cast<size_t>(p)] = static_cast<uint32_t>(list.size());
                list.push_back(e.component);
            }
        }
        phaseHoles_ = 0;
        phaseOrderDirty_ = false;
    }
    return phaseOrder_[static_cast<size_t>(Component::phaseOf(phase))];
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
    if (hookOrderDirty_) return;
    if (!isLastInHierarchy(*c.gameObject_)) {
        Component* run[] = {&c};
        insertIntoHookOrder(run);
        return;
    }
    // A component added to the last object in the hierarchy (how templates and scenes are built,
    // one object after the other) goes at the end of the order; it joins its phases at its start.
    c.hookSlot_ = static_cast<uint32_t>(hookOrder_.size());
    hookOrder_.push_back(HookEntry{&c, c.unusedHooks_, false});
}

void World::addToPhases(Component& c) {
    if (hookOrderDirty_ || c.hookSlot_ >= hookOrder_.size() || hookOrder_[c.hookSlot_].component != &c) return;
    HookEntry& e = hookOrder_[c.hookSlot_];
    e.started = true;
    if (phaseOrderDirty_) return;
    for (int p = 0; p < Component::kFramePhases; ++p) {
        if (e.unusedHooks & (1u << p)) continue;
        std::vector<Component*>& list = phaseOrder_[static_cast<size_t>(p)];
        // After the last component of the list in hook order (how a scene's or a template's
        // objects start, one after the other) it goes at the end; anywhere else the lists are
        // remade from the hook order before the next phase.
        size_t last = list.size();
        while (last > 0 && !list[last - 1]) --last;
        if (last > 0 && list[last - 1]->hookSlot_ > c.hookSlot_) {
            phaseOrderDirty_ = true;
            return;
        }
        e.phaseSlots[static_cast<size_t>(p)] = static_cast<uint32_t>(list.size());
        list.push_back(&c);
    }
}

void World::insertIntoHookOrder(std::span<Component* const> run) {
    // The run's place: before the first component that comes after its first one in hierarchy
    // order. A hole takes the answer of the next component after it; holes at the end count as
    // after it. The rest of the run follows in one piece (a subtree is one stretch of the order).
    Component& first = *run.front();
    size_t lo = 0, hi = hookOrder_.size();
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        size_t live = mid;
        while (live < hi && !hookOrder_[live].component) ++live;
        if (live == hi || isBefore(first, *hookOrder_[live].component))
            hi = mid;
        else
            lo = live + 1;
    }
    std::vector<HookEntry> entries;
    entries.reserve(run.size());
    for (Component* c : run) entries.push_back({c, c->unusedHooks_, c->started_});
    hookOrder_.insert(hookOrder_.begin() + static_cast<std::ptrdiff_t>(lo), entries.begin(), entries.end());
    for (size_t i = lo; i < hookOrder_.size(); ++i)
        if (Component* after = hookOrder_[i].component) after->hookSlot_ = static_cast<uint32_t>(i);
    phaseOrderDirty_ = true;
}

void World::moveInHookOrder(GameObject& top) {
    if (hookOrderDirty_) return;
    std::vector<Component*> moving;
    top.visit(true, [&](const GameObject& g) {
        for (auto& c : g.components_) moving.push_back(c.get());
        return true;
    });
    if (moving.empty()) return;
    // A phase that is running goes on with its list as it was; the lists are remade before the next.
    phaseOrderDirty_ = true;
    for (Component* c : moving) dropFromHookOrder(*c);
    insertIntoHookOrder(moving);
}

void World::dropFromHookOrder(Component& c) {
    for (int p = 0; p < Component::kFramePhases; ++p) dropFromPhase(c, p);
    const uint32_t slot = c.hookSlot_;
    c.hookSlot_ = Component::kNoSlot;
    if (hookOrderDirty_ || slot >= hookOrder_.size() || hookOrder_[slot].component != &c) return;
    hookOrder_[slot].component = nullptr;
    ++hookOrderHoles_;
}

void World::dropFromPhase(Component& c, int phase) {
    if (hookOrderDirty_ || c.hookSlot_ >= hookOrder_.size() || hookOrder_[c.hookSlot_].component != &c) return;
    uint32_t& slot = hookOrder_[c.hookSlot_].phaseSlots[static_cast<size_t>(phase)];
    std::vector<Component*>& list = phaseOrder_[static_cast<size_t>(phase)];
    if (!phaseOrderDirty_ && slot < list.size() && list[slot] == &c) {
        list[slot] = nullptr;
        ++phaseHoles_;
    }
    slot = Component::kNoSlot;
}

template <class F>
void World::runPhase(uint8_t phase, F&& hook) {
    // The lists are remade only between phases; objects made during a phase wait for their start,
    // and destruction waits for the frame's end, so every entry stays valid through the phase.
    // A hook may add components (at the end), so the list is read afresh at every step.
    const std::vector<Component*>& order = phaseOrder(phase);
    if (slowHookSeconds_ > 0.0) {
        runPhaseTimed(order, hook);
        return;
    }
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        Component* c = order[i];
        if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) hook(*c);
    }
}

template <class F>
void World::runPhaseTimed(const std::vector<Component*>& order, F& hook) {
    using Clock = std::chrono::steady_clock;
    for (size_t i = 0, n = order.size(); i < n; ++i) {
        Component* c = order[i];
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
