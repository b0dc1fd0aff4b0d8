// The floating combat text overlay.
#include "platform/effects/FloatingCombatText.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

// Turns each show call into an entry that add stores in both the live list and the bounded
// history. onFrame ages and expires only the live copies, so ages in the history stay at zero.
// Positions are computed on request from the target or origin plus the rise.
Vec3 CombatText::position(float riseSpeed) const {
    Vec3 base = origin;
    // Once the target is gone, the text falls back to where the target stood when shown, offset
    // included.
    if (GameObject* t = target.get()) base = t->transform().position() + offset;
    return base + Vec3(0.0f, riseSpeed * static_cast<float>(age), 0.0f);
}

void FloatingCombatText::add(CombatText e) {
    // The lifetime is fixed here, but riseSpeed is passed in at each read and so also affects
    // entries already live.
    e.lifetime = lifetime;
    shown_.push_back(e);
    if (shown_.size() > kHistory) shown_.pop_front();
    ++shownCount_;
    // The move comes last because the history has to copy the entry first.
    live_.push_back(std::move(e));
}

void FloatingCombatText::show(Vec3 worldPosition, std::string text, CombatTextStyle style) {
    CombatText e;
    e.text = std::move(text);
    e.style = style;
    e.origin = worldPosition;
    add(std::move(e));
}

void FloatingCombatText::show(Vec3 worldPosition, int number, CombatTextStyle style) {
    show(worldPosition, std::to_string(number), style);
}

void FloatingCombatText::show(GameObject& target, std::string text, CombatTextStyle style) {
    CombatText e;
    e.text = std::move(text);
    e.style = style;
    e.origin = target.transform().position() + offset;
    e.offset = offset;
    e.target.reset(&target);
    add(std::move(e));
}

void FloatingCombatText::show(GameObject& target, int number, CombatTextStyle style) {
    show(target, std::to_string(number), style);
}

void FloatingCombatText::clear() { live_.clear(); }

void FloatingCombatText::onFrame(float dt) {
    for (auto& e : live_) e.age += dt;
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [](const CombatText& e) { return Time::reached(e.age, e.lifetime); }),
                live_.end());
}

}  // namespace platform
