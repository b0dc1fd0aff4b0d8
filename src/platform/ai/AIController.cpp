// The soldier AI's behaviour controller.
#include "platform/ai/AIController.h"

#include <algorithm>
#include <vector>

#include "platform/ai/AIAnimationDriver.h"
#include "platform/ai/AITarget.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/core/World.h"

namespace platform {

namespace {

// Height is ignored: a target 3 m straight above is at distance 0.
float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// Returns the zero vector when the points are nearly above each other; callers must test for it
// before using the result as a direction.
Vec3 flatDirection(Vec3 from, Vec3 to) {
    Vec3 d(to.x - from.x, 0.0f, to.z - from.z);
    float len = glm::length(d);
    return len > 1e-4f ? d / len : Vec3(0.0f);
}

// True for a collider on the root object itself or anywhere below it.
bool under(const Collider& c, const Transform& root) {
    const Transform& t = c.transform();
    return &t == &root || t.isChildOf(root);
}

// Cover spots are tried nearest first, at most this many (one ray cast each).
constexpr int kCoverSpotsTried = 6;
// Arrived at a cover spot within this path distance.
constexpr float kCoverArrival = 0.6f;
// The walk to cover is given up after this long.
constexpr float kCoverWalkSeconds = 6.0f;

}  // namespace

void AIController::onAwake() {
    agent_ = getComponent<NavMeshAgent>();
    finder_ = getComponent<AITargetFinder>();
    driver_ = getComponent<AIAnimationDriver>();
    if (steering && !agent_)
        world().log().warning("AIController on '" + gameObject().path() +
                              "' has no NavMeshAgent on its object and will not move; add one");
    if (steering && !finder_)
        world().log().warning("AIController on '" + gameObject().path() +
                              "' has no AITargetFinder on its object and will find nobody to fight; add one");
}

void AIController::onEnable() {
    // Soldiers made together think in different frames.
    constexpr unsigned kSlots = 8;
    // With thinkSeconds at 0.1 the eight slots lie 0.0125 s apart.
    unsigned phase = world().service<AITargets>().nextPhase() % kSlots;
    nextThink_ = time().timeExact() + thinkSeconds * static_cast<double>(phase) / kSlots;
}

// The agent is released first because fighting, cover and staggering leave it stopped. lastGoal_
// changes only when the agent takes the destination, so engage() compares against a goal that was
// really set.
bool AIController::walkTo(Vec3 point) {
    NavMeshAgent* agent = agent_.get();
    if (!agent || !agent->isActiveAndEnabled()) return false;
    agent->setStopped(false);
    if (!agent->setDestination(point)) return false;
    lastGoal_ = point;
    return true;
}

// The timed states are settled first, each frame; only when they let go does the slower thinking
// in engage() run. A state that returns early keeps engage() from replacing its destination.
void AIController::onUpdate() {
    if (!steering || state_ == AIState::Stopped) return;
    NavMeshAgent* agent = agent_.get();
    if (!agent || !agent->isActiveAndEnabled()) return;
    const double now = time().timeExact();

    switch (state_) {
    case AIState::Staggered:
    case AIState::Dodge:
        // until_ is shared by the timed states; each one sets it on entry, so it belongs to the
        // current state only.
        if (now < until_) return;
        state_ = AIState::Idle;
        // Makes thinking due now, so engage() picks the next state in this same frame.
        nextThink_ = now;
        break;
    case AIState::TakeCover:
        if (now >= until_) {  // the spot cannot be reached: fight on
            state_ = AIState::Idle;
            nextThink_ = now;
            break;
        }
        // The pending check comes first: until the path is worked out, the remaining distance does
        // not tell of arrival.
        if (!agent->pathPending() && agent->remainingDistance() <= kCoverArrival) {
            state_ = AIState::InCover;
            // until_ changes its meaning here, from the deadline of the walk to the end of the
            // stay.
            until_ = now + coverSeconds;
            agent->setStopped(true);
        }
        return;
    case AIState::InCover: {
        AITargetFinder* eyes = finder_.get();
        bool seen = eyes && eyes->canSeeTarget();
        // Either the agent or the aim rotator turns the soldier, not both: the agent gives way
        // while the target is in sight.
        agent->updateRotation = !seen;
        // Out of cover when its time is up (not while it may not fire: it waits for its shields), or
        // when the target sees it and it may not shoot back (then to other cover if there is some).
        bool timeUp = now >= until_ && canFireFromCover_;
        bool flanked = seen && !canFireFromCover_;
        // On success takeCover() has already set TakeCover and a new until_, so nothing may
        // overwrite them here.
        if (flanked && takeCover()) return;
        if (!timeUp && !flanked) return;
        state_ = AIState::Idle;
        nextThink_ = now;
        break;
    }
    default:
        break;
    }
    if (now + Time::kEpsilon < nextThink_) return;
    nextThink_ += thinkSeconds;
    // A long stay in cover or a stagger leaves nextThink_ far behind; the missed thoughts are
    // skipped.
    if (nextThink_ <= now) nextThink_ = now + thinkSeconds;
    engage(now);
}

// Chooses between Idle, Fight and Approach from what the finder reports. It uses the agent without
// a check, since onUpdate() has already made sure there is an active one.
void AIController::engage(double now) {
    NavMeshAgent* agent = agent_.get();
    AITargetFinder* eyes = finder_.get();
    AITarget* target = eyes ? eyes->target() : nullptr;
    if (!target) {
        // Stops the agent once, on the way into Idle, and not at every thought.
        if (state_ != AIState::Idle) {
            state_ = AIState::Idle;
            agent->setStopped(true);
        }
        agent->updateRotation = true;
        return;
    }
    const bool sees = eyes->canSeeTarget();
    agent->updateRotation = !sees;  // the aim rotator turns a soldier that sees its target
    const Vec3 here = transform().position();
    const Vec3 there = target->transform().position();
    const float d = flatDistance(here, there);
    const bool repathDue = now >= nextRepath_;

    // Near enough: stand and fight; too near: step back.
    if (sees && d <= fightDistance) {
        state_ = AIState::Fight;
        if (d < minFightDistance) {
            if (repathDue) {
                Vec3 away = flatDirection(there, here);
                if (away == Vec3(0.0f)) away = -transform().forward();
                // The goal lies 1.5 m beyond minFightDistance: at 3 m from the target it is 4 - 3
                // + 1.5 = 2.5 m back. While the target stays in sight, the first thought at 4 m or
                // more stops the walk sooner.
                walkTo(here + away * (minFightDistance - d + 1.5f));
                nextRepath_ = now + repathSeconds;
            }
        } else {
            agent->setStopped(true);
        }
        return;
    }

    // Walk to the target, or to where it was last seen; nothing there: wait.
    const Vec3 goal = sees ? there : eyes->lastKnownPosition();
    // Within a metre of the last known position and still no sight of the target, so the search
    // ends here.
    if (!sees && flatDistance(here, goal) < 1.0f) {
        state_ = AIState::Idle;
        agent->setStopped(true);
        return;
    }
    state_ = AIState::Approach;
    agent->setStopped(false);
    // Without a destination it sets out at once. Otherwise both limits must be met: a target that
    // moved 0.8 m keeps the old path, one that moved 1.2 m gets a new one when the repath time is
    // up.
    if (!agent->hasDestination() || (repathDue && flatDistance(goal, lastGoal_) > repathMoveDistance)) {
        walkTo(goal);
        nextRepath_ = now + repathSeconds;
    }
}

// Gathers spots behind nearby colliders, sorts them by distance and walks to the first that is
// hidden from the threat and accepted by the agent. state_ and until_ change only on success, so
// callers can carry on after false.
bool AIController::takeCover() {
    if (!steering || isStopped()) return false;
    NavMeshAgent* agent = agent_.get();
    AITargetFinder* eyes = finder_.get();
    AITarget* target = eyes ? eyes->target() : nullptr;
    Navigation* nav = world().findService<Navigation>();
    if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh() || !target || !nav) return false;
    Physics& physics = world().service<Physics>();
    const Vec3 here = transform().position();
    const Vec3 threat = eyes->targetAimPosition();
    const Transform& ownRoot = *transform().root();
    const Transform& targetRoot = target->rootTransform();

    // A spot on the far side of each piece of static geometry near by, as seen from the threat.
    struct Spot {
        Vec3 at;
        float distance;
    };
    std::vector<Spot> spots;
    for (Collider* c : physics.overlapSphere(here, coverSearchRadius, coverMask, QueryTriggers::Ignore)) {
        // Colliders with a rigidbody are left out because they may move away, as are the soldier's
        // and the target's own.
        if (c->attachedRigidbody() || under(*c, ownRoot) || under(*c, targetRoot)) continue;
        Bounds b = c->bounds();
        if (b.max().y - here.y < coverHeight) continue;  // too low to hide behind
        Vec3 away = flatDirection(threat, b.center);
        if (away == Vec3(0.0f)) continue;
        // The box's half size along the direction away from the threat, plus room for the soldier.
        // Extents of 2 and 1 with a direction of (0.6, 0.8) give 1.2 + 0.8 = 2; a radius of 0.5
        // and the 0.4 margin put the spot 2.9 m from the centre.
        float reach = std::abs(away.x) * b.extents.x + std::abs(away.z) * b.extents.z + agent->radius + 0.4f;
        Vec3 spot = b.center + away * reach;
        // The box centre may be high up, so the spot is brought to the soldier's own level before
        // the mesh is searched.
        spot.y = here.y;
        NavHit on;
        if (!nav->samplePosition(spot, 1.5f, on)) continue;
        spots.push_back({on.position, glm::distance(here, on.position)});
    }
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.distance < b.distance; });

    const double now = time().timeExact();
    int tried = 0;
    for (const Spot& s : spots) {
        // Counted before the ray cast, so spots in plain view use up tries too and the casts stay
        // limited.
        if (++tried > kCoverSpotsTried) break;
        // Hidden: the line from the threat to the spot's cover height meets the geometry.
        if (!physics.linecast(threat, s.at + Vec3(0, coverHeight, 0), coverMask, QueryTriggers::Ignore)) continue;
        if (!walkTo(s.at)) continue;
        state_ = AIState::TakeCover;
        until_ = now + kCoverWalkSeconds;
        // On the way to cover the soldier faces along its path, even if it was facing its target
        // before.
        agent->updateRotation = true;
        return true;
    }
    return false;
}

void AIController::checkDodge() {
    if (!steering || isStopped()) return;
    if (state_ == AIState::Staggered || state_ == AIState::TakeCover || state_ == AIState::InCover ||
        state_ == AIState::Dodge)
        return;
    const double now = time().timeExact();
    if (now < nextDodge_) return;
    if (!world().random().chance(dodgeChance)) return;
    // The cooldown starts only once the chance has come up, so a failed draw leaves the next hit
    // free to try. It is used up even if neither cover nor a side step works out.
    nextDodge_ = now + dodgeCooldown;
    if (takeCover()) return;
    sideStep();
}

void AIController::sideStep() {
    AITargetFinder* eyes = finder_.get();
    AITarget* target = eyes ? eyes->target() : nullptr;
    NavMeshAgent* agent = agent_.get();
    if (!target || !agent) return;
    const Vec3 here = transform().position();
    Vec3 toward = flatDirection(here, target->transform().position());
    if (toward == Vec3(0.0f)) toward = transform().forward();
    // Up crossed with the direction to the target gives a level sideways vector: toward +z it is
    // +x, and the random draw may flip it.
    Vec3 side = glm::cross(Vec3(0, 1, 0), toward) * (world().random().range(0, 2) == 0 ? 1.0f : -1.0f);
    if (!walkTo(here + side * sideStepDistance)) return;
    state_ = AIState::Dodge;
    // Time for the walk plus 0.3 s: 2.5 m at 3.5 m/s gives about 1 s. The lower limit of 0.5 keeps
    // a halted agent's speed of 0 from dividing by zero.
    until_ = time().timeExact() + sideStepDistance / std::max(agent->speed, 0.5f) + 0.3;
}

// Breaks off whatever state the soldier is in, cover included, and a second hit starts the time
// again. With steering off only the animation plays.
void AIController::stagger() {
    if (isStopped()) return;
    if (AIAnimationDriver* d = driver_.get()) d->stagger();
    if (!steering) return;
    state_ = AIState::Staggered;
    until_ = time().timeExact() + staggerSeconds;
    if (NavMeshAgent* agent = agent_.get(); agent && agent->isActiveAndEnabled()) agent->setStopped(true);
}

void AIController::stop() {
    if (isStopped()) return;
    // Set before the message goes out, so a handler that calls stop() again returns at once.
    state_ = AIState::Stopped;
    world().sendMessage(gameObject(), "OnAIDeath");
    if (NavMeshAgent* agent = agent_.get()) {
        // The path is cleared while the agent is still active, before it is switched off.
        if (agent->isActiveAndEnabled()) agent->resetPath();
        agent->setEnabled(false);
    }
    if (AITargetFinder* eyes = finder_.get()) eyes->setEnabled(false);
    if (AITarget* self = getComponent<AITarget>()) self->setEnabled(false);

    // Takes precedence over bodyRemovalDelay: the soldier goes even when that is negative.
    if (removeWholeSoldier) {
        world().destroy(gameObject(), kWholeSoldierRemovalDelay);
        return;
    }
    if (bodyRemovalDelay < 0.0f) return;
    GameObject& remove = body ? *body : gameObject();
    world().destroy(remove, bodyRemovalDelay);
}

bool AIController::wantsToFire() const {
    if (!steering || !isActiveAndEnabled()) return false;
    switch (state_) {
    case AIState::Stopped:
    case AIState::Staggered:
    case AIState::TakeCover:
    case AIState::Dodge:
        return false;
    case AIState::InCover:
        if (!canFireFromCover_) return false;
        break;
    // Idle, Approach and Fight all allow fire, so a soldier may shoot while walking as long as it
    // sees its target.
    default:
        break;
    }
    AITargetFinder* eyes = finder_.get();
    return eyes && eyes->canSeeTarget();
}

}  // namespace platform
