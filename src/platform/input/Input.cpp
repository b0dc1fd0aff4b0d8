// Input state, advanced one frame at a time.
#include "platform/input/Input.h"

namespace platform {

// Collects button, axis, touch and pointer writes between frames and hands them to the readers
// when beginFrame runs. Button and pointer presses are queued as changes of state and released one
// per frame, while axis movements are summed and touches are replaced whole. Readers look only at
// the current state, and a name that was never written reads as up or 0.
std::string Input::key(InputGroup g, std::string_view name) {
    // The group's digit comes first, so the same name stays separate in each group: "1Jump" and
    // "2Jump".
    std::string k(1, static_cast<char>('0' + static_cast<int>(g)));
    k += name;
    return k;
}

void Input::setButton(InputGroup g, std::string_view name, bool down) {
    Button& b = buttons_[key(g, name)];
    // Compared with the last queued state, not the held one, so a release after an unseen press is
    // kept and repeated writes add nothing.
    bool last = b.pending.empty() ? b.held : b.pending.back();
    if (last != down) b.pending.push_back(down);
}

void Input::setAxis(InputGroup g, std::string_view name, float value) { axes_[key(g, name)].held = value; }

void Input::addAxisDelta(InputGroup g, std::string_view name, float delta) {
    axes_[key(g, name)].pendingDelta += delta;
}

void Input::setPointer(Vec2 position, bool down) {
    // The position is not queued: it changes at once, even while older presses still wait.
    pointer_ = position;
    bool last = pointerPending_.empty() ? pointerHeld_ : pointerPending_.back();
    if (last != down) pointerPending_.push_back(down);
}

void Input::clearAll() {
    for (auto& [k, b] : buttons_) {
        b.pending.clear();
        // The release goes through the queue, so the next frame reports the button as up.
        if (b.held) b.pending.push_back(false);
    }
    for (auto& [k, a] : axes_) a.held = a.pendingDelta = 0.0f;
    pendingTouches_.clear();
    pointerPending_.clear();
    if (pointerHeld_) pointerPending_.push_back(false);
}

void Input::beginFrame() {
    // One change per frame, so a tap made between two frames is seen as down, then up.
    for (auto& [k, b] : buttons_) {
        b.downThisFrame = b.upThisFrame = false;
        if (!b.pending.empty()) {
            bool next = b.pending.front();
            b.pending.pop_front();
            b.downThisFrame = next && !b.held;
            b.upThisFrame = !next && b.held;
            b.held = next;
        }
    }
    for (auto& [k, a] : axes_) {
        a.frameDelta = a.pendingDelta;
        a.pendingDelta = 0.0f;
    }
    touches_ = std::move(pendingTouches_);
    // A moved-from vector has no specified content, so it is emptied; touches not set again last
    // one frame.
    pendingTouches_.clear();
    pointerDown_ = pointerUp_ = false;
    if (!pointerPending_.empty()) {
        bool next = pointerPending_.front();
        pointerPending_.pop_front();
        pointerDown_ = next && !pointerHeld_;
        pointerUp_ = !next && pointerHeld_;
        pointerHeld_ = next;
    }
}

bool Input::getButton(InputGroup g, std::string_view name) const {
    auto it = buttons_.find(key(g, name));
    return it != buttons_.end() && it->second.held;
}

bool Input::getButtonDown(InputGroup g, std::string_view name) const {
    auto it = buttons_.find(key(g, name));
    return it != buttons_.end() && it->second.downThisFrame;
}

bool Input::getButtonUp(InputGroup g, std::string_view name) const {
    auto it = buttons_.find(key(g, name));
    return it != buttons_.end() && it->second.upThisFrame;
}

float Input::getAxis(InputGroup g, std::string_view name) const {
    auto it = axes_.find(key(g, name));
    return it == axes_.end() ? 0.0f : it->second.held + it->second.frameDelta;
}

}  // namespace platform
