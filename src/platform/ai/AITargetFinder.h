// The soldier AI's eyes: picks the nearest hostile target in sight, remembers where it was seen, and
// says where to aim at it. Sight lines are physics ray casts, a few per second (checksPerSecond, up to
// maxRaysPerCheck each), with the checks of different soldiers spread over the frames; a soldier that
// is shot notices its attacker at once (checkAwareness(true)).
//
// The soldier's own team and aim point come from the AITarget on its object.
#pragma once

#include "platform/ai/AITarget.h"
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace platform {

class AITargetFinder : public Component {
public:
    float sightRange = 40.0f;
    float checksPerSecond = 3.0f;
    int maxRaysPerCheck = 2;
    float memorySeconds = 10.0f;  // a target out of sight is still hunted this long
    // Layers that block sight (static geometry); soldiers' hit boxes and companions do not.
    int sightBlockMask = Physics::kDefaultRaycastLayers & ~Physics::layerBit(14) & ~Physics::layerBit(9);
    Ref<GameObject> eyes;    // where it looks from; the object raised by eyeHeight when unset
    float eyeHeight = 1.6f;

    // The target it fights: seen now or remembered; null when it knows of none.
    AITarget* target() const;
    bool canSeeTarget() const { return canSee_ && target(); }
    // Where to aim at the target now.
    Vec3 targetAimPosition() const;
    // Where the target stood when it was last seen (or noticed).
    Vec3 lastKnownPosition() const { return lastKnown_; }
    bool isAware() const { return target() != nullptr; }
    Vec3 eyePosition() const;

    // This soldier's team (its AITarget's; team A without one) and the object others aim at on it.
    int team() const;
    GameObject* aimPointOnSelf() const;

    // Looks now. Forced: the nearest hostile is noticed even out of sight (it just shot this soldier).
    void checkAwareness(bool forced);
    void forget();

    // Sight ray casts made so far (tests and benchmarks read it).
    int rayCount() const { return rays_; }

private:
    void onEnable() override;
    // It looks after the frame's movement: no transform changes then, so the sight lines of all
    // soldiers share one update of the physics world.
    void onLateUpdate() override;

    void look();
    bool inSight(const AITarget& t);
    void see(AITarget& t);

    Ref<AITarget> target_;
    Ref<AITarget> self_;
    bool canSee_ = false;
    Vec3 lastKnown_{0.0f};
    double lastSeen_ = -1e9;
    double nextCheck_ = 0.0;
    int rays_ = 0;
};

}  // namespace platform
