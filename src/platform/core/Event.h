// Listener lists for widget and service events (a button's clicks, a slider's changes, the ad
// service's video events). Each listener gets a handle for removing it again.
//
//   ListenerId id = ads.rewardedVideoCompleted.addListener(*this, [this] { OnVideoComplete(); });
//   ads.rewardedVideoCompleted.removeListener(id);
//
// Dispatch is safe against its own listeners: a listener may add or remove listeners (a removed one
// that has not run yet is skipped, an added one waits for the next dispatch), and may destroy the
// object that owns the event; the remaining listeners of a dead event are skipped. A listener bound
// to an owner (a behaviour, a scene object) is dropped once that owner is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

using ListenerId = uint64_t;  // 0 is never a listener

namespace detail {
// Ids are unique across every event, so a handle kept for one event never removes a listener of
// another by accident.
inline ListenerId nextListenerId() {
    static ListenerId next = 0;
    return ++next;
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (auto& e : entries_) e->removed = true;
    }

    ListenerId addListener(Listener fn) { return add(std::move(fn), nullptr); }
    // The listener is dropped, never called, once `owner` is destroyed.
    ListenerId addListener(const Object& owner, Listener fn) { return add(std::move(fn), owner.life()); }

    // False when no listener has this id (already removed, or never added here).
    bool removeListener(ListenerId id) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->id == id) {
                entries_[i]->removed = true;
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }
    void removeAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    // Live listeners (those whose owner was destroyed do not count).
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : entries_)
            if (!e->ownerGone()) ++n;
        return n;
    }

    // Calls every listener present when the dispatch began, in the order they were added.
    void invoke(Args... args) {
        prune();
        if (entries_.empty()) return;
        // The snapshot keeps each listener alive while it runs, even if it removes itself or the
        // event is destroyed; nothing below touches `this` once the first listener has run.
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->removed || e->ownerGone()) continue;
            e->fn(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        std::shared_ptr<Life> owner;  // null when unbound
        bool removed = false;
        bool ownerGone() const { return owner && !owner->alive; }
    };

    ListenerId add(Listener fn, std::shared_ptr<Life> owner) {
        prune();
        auto e = std::make_shared<Entry>();
        e->id = detail::nextListenerId();
        e->fn = std::move(fn);
        e->owner = std::move(owner);
        entries_.push_back(e);
        return e->id;
    }
    void prune() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
            if (!e->ownerGone()) return false;
            e->removed = true;
            return true;
        });
    }
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform
