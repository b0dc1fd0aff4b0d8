// The floating combat text overlay: numbers and words shown over a world position or over a scene
// object, in the hit or the critical-hit style; each entry rises and expires after its lifetime (scaled
// time). The front end draws the live entries; tests read them and the record of everything shown.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace platform {

enum class CombatTextStyle { Hit, CriticalHit };

struct CombatText {
    std::string text;
    CombatTextStyle style = CombatTextStyle::Hit;
    Vec3 origin{0.0f};        // where it was shown (over the target's position then)
    Ref<GameObject> target;   // followed while it lives, when shown over an object
    Vec3 offset{0.0f};        // above the target's position
    double age = 0.0;         // seconds shown
    float lifetime = 1.0f;

    // Where it stands now: over the target (or the origin), risen with its age.
    Vec3 position(float riseSpeed) const;
};

class FloatingCombatText : public Service {
public:
    explicit FloatingCombatText(World& world) : Service(world) {}

    float lifetime = 1.0f;        // seconds an entry stays
    float riseSpeed = 1.0f;       // units per second upward
    Vec3 offset{0.0f, 2.0f, 0.0f};  // above the target's origin

    void show(Vec3 worldPosition, std::string text, CombatTextStyle style = CombatTextStyle::Hit);
    void show(Vec3 worldPosition, int number, CombatTextStyle style = CombatTextStyle::Hit);
    void show(GameObject& target, std::string text, CombatTextStyle style = CombatTextStyle::Hit);
    void show(GameObject& target, int number, CombatTextStyle style = CombatTextStyle::Hit);

    // The entries on screen now, oldest first.
    const std::vector<CombatText>& entries() const { return live_; }
    // Everything shown (the last kHistory entries), oldest first, and the count of all ever shown.
    const std::deque<CombatText>& shown() const { return shown_; }
    size_t shownCount() const { return shownCount_; }
    void clear();

    Vec3 positionOf(const CombatText& e) const { return e.position(riseSpeed); }

    void onFrame(float dt) override;
    void onBeforeSceneUnload() override { live_.clear(); }

    static constexpr size_t kHistory = 256;

private:
    void add(CombatText e);

    std::vector<CombatText> live_;
    std::deque<CombatText> shown_;
    size_t shownCount_ = 0;
};

}  // namespace platform
