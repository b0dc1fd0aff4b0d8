// The soldier AI's behaviour controller: walks the soldier over the navigation mesh toward the target
// its finder knows of, stops to fight within its fighting distance (backing off when too close),
// takes cover behind static geometry, dodges and staggers when hit, and can be told to stop for good.
//
// States: Idle (no target) -> Approach (walking to the target or where it was last seen) -> Fight
// (standing, target in sight and near enough). A hit may send it to cover (TakeCover, then InCover
// for coverSeconds) or make it side-step (Dodge); a stagger holds it for staggerSeconds. Stopped is
// final: the controller sends "OnAIDeath" to its object and removes the soldier (or its body) later.
//
// With `steering` off another behaviour moves the agent (a simpler walker); the controller then only
// staggers (through the animation driver) and stops.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace platform {

class NavMeshAgent;
class AITargetFinder;
class AIAnimationDriver;

enum class AIState { Idle, Approach, Fight, Dodge, TakeCover, InCover, Staggered, Stopped };

class AIController : public Component {
public:
    bool steering = true;
    float thinkSeconds = 0.1f;       // it decides where to go this often (the soldiers' turns are spread)
    // Fighting distance.
    float fightDistance = 12.0f;     // stops and fights a target in sight this near (horizontally)
    float minFightDistance = 4.0f;   // backs off from a nearer one
    float repathSeconds = 0.5f;      // a moving target's position is taken again at most this often
    float repathMoveDistance = 1.0f; // ... and only once it moved this far
    // Cover and dodging.
    int coverMask = Physics::layerBit(0);  // static geometry that can hide a soldier
    float coverSearchRadius = 12.0f;
    float coverHeight = 1.0f;        // a cover spot must hide this height above the ground
    float coverSeconds = 4.0f;       // stays this long in cover, then fights again
    float dodgeChance = 0.3f;        // chance that a hit sends it to cover (or side-steps it)
    float dodgeCooldown = 4.0f;
    float sideStepDistance = 2.5f;
    float staggerSeconds = 0.6f;
    // Removal after stop(): the animated body (the object itself when unset) after this delay
    // (negative: never), or the whole soldier 1 s later when removeWholeSoldier is set.
    Ref<GameObject> body;
    float bodyRemovalDelay = 5.0f;
    static constexpr float kWholeSoldierRemovalDelay = 1.0f;
    // Set by the game before stop(): the fallen soldier's whole object must go soon (a match that respawns).
    bool removeWholeSoldier = false;

    AIState state() const { return state_; }
    bool isStopped() const { return state_ == AIState::Stopped; }

    // Cover: whether it sits in a cover spot now, and whether it may fire from there.
    bool hasCover() const { return state_ == AIState::InCover; }
    bool fireFromCover() const { return canFireFromCover_; }
    void setFireFromCover(bool allowed) { canFireFromCover_ = allowed; }
    // Looks for cover from the target now and walks there; false when there is none (or no target).
    bool takeCover();
    // After a hit: maybe dodge (cover, else a side step), with dodgeChance and at most once per cooldown.
    void checkDodge();
    void stagger();
    // For good: "OnAIDeath" to its object, agent, finder and target off, removal scheduled. Repeats do nothing.
    void stop();

    // The gun may fire: target in sight, not staggered or on its way, and cover allows it.
    bool wantsToFire() const;

private:
    void onAwake() override;
    void onEnable() override;
    void onUpdate() override;

    void engage(double now);
    void sideStep();
    bool walkTo(Vec3 point);

    Ref<NavMeshAgent> agent_;
    Ref<AITargetFinder> finder_;
    Ref<AIAnimationDriver> driver_;
    AIState state_ = AIState::Idle;
    bool canFireFromCover_ = true;
    double until_ = 0.0;        // end of the stagger, dodge, cover or cover walk
    double nextRepath_ = 0.0;
    double nextThink_ = 0.0;
    double nextDodge_ = 0.0;
    Vec3 lastGoal_{1e9f};
};

}  // namespace platform
