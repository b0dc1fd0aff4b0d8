// Routines and scheduled calls: started, waited on, resumed, cancelled.
#include <algorithm>
#include <limits>

#include "platform/core/World.h"

namespace platform {

// ---- routines --------------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
    // The exception goes no further: the routine then reaches its final suspend as if it had
    // returned, and a routine awaiting it carries on.
    if (World* w = World::current()) w->log().error("a routine ended with an exception");
}

// A nested routine jumps straight back to its parent. The outermost one marks its record done and
// returns control to whoever resumed it; its frame stays allocated until runRoutines frees it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.record) p.record->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // Sharing the outermost record lets a wait inside the child suspend the whole chain as one
    // scheduler entry.
    child.record = parent.promise().record;
    child.continuation = parent;
    return handle_;
}

void detail::beginWait(RoutineRecord& rec, std::coroutine_handle<> leaf, WaitKind kind, double seconds) {
    World& w = rec.owner->gameObject().world();
    // runRoutines resumes this innermost routine directly; the parents continue as each child
    // ends.
    rec.leaf = leaf;
    rec.wait = kind;
    rec.frame = w.time_.frameCount();
    // Drops pointers into an earlier condition that may be gone. WaitUntil sets its own right
    // after this call, so the order matters.
    rec.predicate = nullptr;
    rec.testPredicate = nullptr;
    // Deadlines are absolute: waiting 2.5 s at time 10 gives 12.5.
    if (kind == WaitKind::ScaledSeconds) rec.deadline = w.time_.timeExact() + seconds;
    if (kind == WaitKind::RealSeconds) rec.deadline = w.time_.realTimeExact() + seconds;
}

RoutineId World::startRoutine(Component& owner, Routine routine) {
    // 0 means nothing was started. On the early returns the parameter still owns the frame and
    // destroys it.
    if (!routine.valid()) return 0;
    // A world going away starts nothing: its routines are already gone, and a new one (started by a
    // destroy hook) would outlive the scheduler.
    if (shuttingDown_) return 0;
    if (!owner.gameObject_->activeInHierarchy_) {
        log_.warning("startRoutine: '" + owner.gameObject_->path() +
                     "' is inactive, so the routine was not started (activate the object first)");
        return 0;
    }
    // From here the routines_ list is responsible for the frame.
    Routine::Handle h = routine.release();
    RoutineRecord& rec = h.promise().own;
    rec.id = nextRoutineId_++;
    rec.owner = &owner;
    rec.ownerLife = owner.life();
    rec.leaf = h;
    h.promise().record = &rec;
    ++owner.routineCount_;
    // Listed and counted before the first run, so code in that run can already stop the routine.
    routines_.push_back(h);
    RoutineId id = rec.id;
    // Run up to the first wait; the routine may finish right here.
    h.resume();
    // Stopping has already lowered the count, and a dead owner's counter must not be touched,
    // hence both tests.
    if (rec.done && !rec.cancelled && rec.ownerLife->alive) --owner.routineCount_;
    return id;
}

void World::stopRoutine(Component& owner, RoutineId id) {
    for (auto h : routines_) {
        RoutineRecord& rec = h.promise().own;
        if (rec.id == id && rec.owner == &owner && !rec.cancelled && !rec.done) {
            // Only marks it: a routine may stop itself while running, so its frame cannot be freed
            // here. Lowering the count with the mark keeps it at the number of unfinished
            // routines.
            rec.cancelled = true;
            --owner.routineCount_;
        }
    }
}

void World::stopRoutinesOf(Component& owner) {
    // Skips the search through all routines for the many components that have none running.
    if (owner.routineCount_ <= 0) return;
    for (auto h : routines_) {
        RoutineRecord& rec = h.promise().own;
        if (rec.owner == &owner && !rec.cancelled && !rec.done) {
            rec.cancelled = true;
            --owner.routineCount_;
        }
    }
}

void World::runRoutines() {
    const uint64_t frame = time_.frameCount();
    const double now = time_.timeExact();
    const double realNow = time_.realTimeExact();
    // Routines started during this pass are appended and already ran up to their first wait.
    const size_t count = routines_.size();
    bool anyFinished = false;
    for (size_t i = 0; i < count; ++i) {
        // Copied out because a resumed routine may start another and make the vector move its
        // elements.
        Routine::Handle h = routines_[i];
        RoutineRecord& rec = h.promise().own;
        if (rec.cancelled || rec.done) {
            anyFinished = true;
            continue;
        }
        // The owner pointer may dangle here, so its counter is left alone.
        if (!rec.ownerLife->alive) {
            rec.cancelled = true;
            anyFinished = true;
            continue;
        }
        // A wait begun in frame 10 is first tested in frame 11.
        if (rec.frame >= frame) continue;  // every wait lasts at least one frame
        bool ready = false;
        switch (rec.wait) {
            case WaitKind::Frame: ready = true; break;
            case WaitKind::ScaledSeconds: ready = Time::reached(now, rec.deadline); break;
            case WaitKind::RealSeconds: ready = Time::reached(realNow, rec.deadline); break;
            case WaitKind::Until: ready = rec.testPredicate(rec.predicate); break;
            case WaitKind::None: ready = true; break;
        }
        if (!ready) continue;
        // Cleared before resuming; afterwards it would erase the next wait, which the routine sets
        // during the resume.
        rec.wait = WaitKind::None;
        rec.leaf.resume();
        if (rec.done) {
            if (rec.ownerLife->alive && !rec.cancelled) --rec.owner->routineCount_;
            anyFinished = true;
        }
    }
    if (!anyFinished) return;
    // Free finished and stopped routines, keeping the order of the rest.
    size_t keep = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        Routine::Handle h = routines_[i];
        RoutineRecord& rec = h.promise().own;
        bool finished = rec.done || rec.cancelled || !rec.ownerLife->alive;
        // Entries added during this pass stay until the next one, even if already done. Destroying
        // the outermost frame also destroys its locals, including any nested routine it holds.
        if (finished && i < count) {
            h.destroy();
        } else {
            routines_[keep++] = h;
        }
    }
    routines_.resize(keep);
}

// ---- scheduled calls -------------------------------------------------------------------------

void World::scheduleCall(Component& owner, MemberKey key, std::function<void()> call, float delay,
                         float rate, bool repeating) {
    // A negative delay counts as 0.
    double due = time_.timeExact() + std::max(0.0f, delay);
    calls_.push_back({nextCallSeq_++, &owner, owner.life(), key, std::move(call), due,
                      std::max(0.0f, rate), repeating});
    // Never later than the earliest pending call, so runScheduledCalls can skip the scan when
    // nothing is due.
    nextCallDue_ = std::min(nextCallDue_, due);
    ++owner.scheduledCount_;
}

// A null key matches every call of this owner. Entries are marked, not erased, because
// runScheduledCalls may be working through indices into calls_.
void World::cancelCalls(Component& owner, const MemberKey* key) {
    if (owner.scheduledCount_ <= 0) return;
    for (auto& sc : calls_)
        if (!sc.cancelled && sc.owner == &owner && (!key || sc.key == *key)) {
            sc.cancelled = true;
            --owner.scheduledCount_;
            ++cancelledCalls_;
        }
}

bool World::hasCalls(const Component& owner, const MemberKey* key) const {
    if (owner.scheduledCount_ <= 0) return false;
    for (auto& sc : calls_)
        if (!sc.cancelled && sc.owner == &owner && (!key || sc.key == *key)) return true;
    return false;
}

void World::runScheduledCalls() {
    const double now = time_.timeExact();
    bool anyDue = Time::reached(now, nextCallDue_);
    // With nothing due, cleaning up waits until over half the entries are cancelled: 5 of 10 stay,
    // 6 of 10 are purged.
    if (!anyDue && cancelledCalls_ * 2 <= calls_.size()) return;
    if (anyDue) {
        // Each due call runs once this frame, earliest first; a repeat comes back next frame at the
        // soonest. Calls may schedule more (appended, not run now) or cancel others (marked).
        std::vector<size_t> due;
        for (size_t i = 0; i < calls_.size(); ++i)
            if (!calls_[i].cancelled && Time::reached(now, calls_[i].due)) due.push_back(i);
        std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
            // Equal due times fall back to scheduling order.
            return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].seq < calls_[b].seq;
        });
        for (size_t i : due) {
            ScheduledCall& sc = calls_[i];
            // A call run earlier in this loop may have cancelled this one or destroyed its owner.
            if (sc.cancelled || !sc.life->alive) continue;
            // The entry is updated before its call runs, so a repeating call can cancel itself and
            // a single call no longer counts as pending inside its own body.
            if (sc.repeating) {
                double next = sc.due + sc.rate;
                // Missed repeats are dropped, not caught up. Due at 10 with rate 0.5, a run at
                // 10.1 sets 10.5, while a run at 11 sets 11.5. The small minimum keeps rate 0
                // moving forward.
                sc.due = Time::reached(now, next) ? now + std::max(sc.rate, 1e-6) : next;
            } else {
                sc.cancelled = true;
                --sc.owner->scheduledCount_;
                ++cancelledCalls_;
            }
            sc.call();
        }
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const ScheduledCall& c) { return c.cancelled || !c.life->alive; }),
                 calls_.end());
    cancelledCalls_ = 0;
    // Rebuilt from the survivors, as the earliest call may have been removed; infinity means none
    // are left.
    nextCallDue_ = std::numeric_limits<double>::infinity();
    for (auto& sc : calls_) nextCallDue_ = std::min(nextCallDue_, sc.due);
}

}  // namespace platform
