// A patrol-and-chase robot.
#include "opponents/EnemyMovement.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/core/World.h"
#include "platform/effects/ScreenFeedback.h"
#include "words/Tags.h"

namespace opponents {

using platform::GameObject;
using platform::Vec3;

// Drives a robot that walks a route or hunts the player, and strikes from its attack animation.
// onUpdate measures distance and sight into shared fields, then takes the patrol branch or the
// hunt; both can lead to TryAttack, which turns the robot and may set the attack trigger but deals
// no damage. Damage comes later, when an animation event calls a strike method registered by name
// here, and the reach test then uses the distance last stored by onUpdate.
EnemyMovement::EnemyMovement() {
    answer("EndAttackMeleeRobot", &EnemyMovement::EndAttackMeleeRobot);
    answer("EndAttakShortGunRobot", &EnemyMovement::EndAttakShortGunRobot);
    answer("PlayMeeleAttackSoundEffect", &EnemyMovement::PlayMeeleAttackSoundEffect);
    answer("CheckNavMeshStatus", &EnemyMovement::CheckNavMeshStatus);
}

// ---- Creation and start ---------------------------------------------------------------------------

void EnemyMovement::onAwake() {
    agent = getComponent<platform::NavMeshAgent>();
    animator = getComponent<platform::Animator>();
    player = world().findWithTag(words::kPlayerTag);
}

void EnemyMovement::onStart() {
    if (auto* a = animator.get()) a->setTrigger("walk");
    AgentOn();
    NextPatrolPoint();
}

void EnemyMovement::AgentOn() {
    if (auto* a = agent.get(); a && !a->enabled()) a->setEnabled(true);
}

// ---- Each frame -----------------------------------------------------------------------------------

void EnemyMovement::onUpdate() {
    platform::NavMeshAgent* nav = agent.get();
    GameObject* target = player.get();
    // Without an enabled agent or a player the frame is skipped, and distance, follow and
    // isLineOfSight keep their earlier values.
    if (!nav || !nav->enabled() || !target) return;
    platform::Animator* anim = animator.get();

    // 1. Where the player is and whether it can be seen.
    const Vec3 playerAt = target->transform().position();
    const Vec3 here = transform().position();
    distance = glm::distance(playerAt, here);
    shoot = false;
    follow = distance < enemy.FollowDistance;
    isLineOfSight = !world().service<platform::Physics>().linecast(playerAt, here, obstaclesLayer);

    if (enemyBehaviour == EnemyBehaviour::Patrol) {
        // 2. Patrol: chase the near player, now and then decide to strike.
        patrol = false;
        if (follow) {
            const float roll = world().random().value();
            // The roll is repeated on each frame with the player near; at AttackProbability 0.5 it
            // must exceed 0.5. With the default distances a player 15 away is chased (under 20)
            // but not struck (not under 10).
            shoot = roll > 1.0f - enemy.AttackProbability && distance < enemy.AttackDistance && isLineOfSight;
            isIdle = false;
            nav->setDestination(playerAt);
        }
        // An empty route leaves patrol false, which lets the next test strike at a far player in
        // plain sight.
        patrol = !follow && !shoot && !patrolPoints.empty();
        // A routed patroller that sees a far player keeps patrolling instead of striking.
        if (shoot || (!follow && isLineOfSight && !patrol)) TryAttack();
        // The remaining distance is read only when no path is pending, so that it belongs to the
        // current destination. Being within 4.5 counts as arrival.
        if (patrol && !nav->pathPending() && nav->remainingDistance() < 4.5f) NextPatrolPoint();
        AgentOn();
        // isIdle keeps a robot at its post from being set walking again; a chase clears it above.
        if (!isIdle && anim) anim->setTrigger("walk");
        return;
    }

    // 3. Search: hunt the player anywhere; strike once within reach and in sight.
    nav->setDestination(playerAt);
    isIdle = false;
    // follow changes meaning in this mode: true beyond AttackDistance, not within FollowDistance.
    follow = distance > enemy.AttackDistance;
    if (follow) {
        nav->setDestination(playerAt);
        AgentOn();
        if (anim) anim->setTrigger("walk");
    } else if (isLineOfSight) {
        TryAttack();
    }
}

void EnemyMovement::TryAttack() {
    TurnTowardPlayer();
    const bool coin = world().random().range(0, 2) == 1;
    // An enemyType of 0 matches neither kind, so such a robot turns and stops but does not attack.
    if (coin && (enemy.enemyType == EnemyType::MeleeRobot || enemy.enemyType == EnemyType::ShortGunRobot))
        if (auto* anim = animator.get()) anim->setTrigger("attack");
}

void EnemyMovement::TurnTowardPlayer() {
    GameObject* target = player.get();
    if (!target) return;
    platform::Transform& tr = transform();
    const Vec3 look = target->transform().position() - tr.position();
    // A near-zero vector gives no direction to face, so the rotation is then left alone. The turn
    // scales with frame time: at 0.02 s it covers 0.02 * 20 = 0.4 of the remaining angle.
    if (glm::length(look) > 1e-4f)
        tr.setRotation(platform::math::slerp(tr.rotation(), platform::math::lookRotation(look),
                                             time().deltaTime() * 20.0f));
    // Its own position as the destination: it stops.
    if (auto* nav = agent.get(); nav && nav->isActiveAndEnabled()) nav->setDestination(tr.position());
}

void EnemyMovement::NextPatrolPoint() {
    // A robot idle at its post gets no new destination until a chase clears isIdle.
    if (patrolPoints.empty() || isIdle) return;
    platform::NavMeshAgent* nav = agent.get();
    if (patrolPoints.size() == 1) {
        // A one-point route is a post: walk back to it, then stand there.
        GameObject* post = patrolPoints[0].get();
        if (!post) return;
        const Vec3 at = post->transform().position();
        const Vec3 here = transform().position();
        // The agent may halt at its stopping distance, so the reach must lie beyond it: a
        // stoppingDistance of 2 gives 2.5, while 0.2 gives 0.7 and kPostReach wins with 1.
        const float reach = std::max(kPostReach, nav ? nav->stoppingDistance + 0.5f : 0.0f);
        // Only x and z count, so a difference in height cannot keep the robot from arriving.
        if (glm::length(platform::Vec2(at.x - here.x, at.z - here.z)) <= reach) {
            if (auto* anim = animator.get()) anim->setTrigger("idle");
            isIdle = true;
            world().log().info("Idle Mode");
        } else if (nav && nav->isActiveAndEnabled()) {
            nav->setDestination(at);
        }
        return;
    }
    if (GameObject* point = patrolPoints[static_cast<size_t>(currentControlPointIndex)].get())
        if (nav && nav->isActiveAndEnabled()) nav->setDestination(point->transform().position());
    // The index moves on even if the point was gone, so the next call tries the one after it.
    // Three points give 0, 1, 2, 0.
    currentControlPointIndex = (currentControlPointIndex + 1) % static_cast<int>(patrolPoints.size());
}

// ---- The strikes ----------------------------------------------------------------------------------

bool EnemyMovement::Strikes() const {
    platform::NavMeshAgent* nav = agent.get();
    // Without an agent there is no reach to compare with, and the strike misses.
    return nav && distance <= nav->stoppingDistance;
}

void EnemyMovement::PlayHitSound() {
    // Drawn before the clip is checked, so the random sequence advances equally with or without a
    // sound.
    const float volume = world().random().range(0.7f, 0.9f);
    if (meeleHitSound.empty()) return;
    if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(meeleHitSound, volume);
}

void EnemyMovement::EndAttackMeleeRobot() {
    GameObject* target = player.get();
    if (Strikes()) {
        PlayHitSound();
        if (target) StrikePlayer(*target);
    }
    // Out of reach or not, a melee strike may still land.
    const float roll = world().random().value();
    // HitAccuracy 0.5 needs a roll above 0.5. The roll does not depend on Strikes().
    if (roll > 1.0f - enemy.HitAccuracy && !isBaseAttack && !isPilotAttack && target) StrikePlayer(*target);
}

void EnemyMovement::EndAttakShortGunRobot() {
    GameObject* target = player.get();
    if (Strikes() && target) StrikePlayer(*target);
}

void EnemyMovement::StrikePlayer(GameObject& target) {
    world().sendMessage(target, "Damage", enemy.playerDamage);
    world().service<platform::ScreenFeedback>().showDamageFrom(transform().position());
}

void EnemyMovement::PlayMeeleAttackSoundEffect() { PlayHitSound(); }

void EnemyMovement::CheckNavMeshStatus() { AgentOn(); }

}  // namespace opponents
