// An enemy of the walk-through.
#include "menuscene/MMEnemyHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "menuscene/MMActionManagerScript.h"
#include "menuscene/MMPlayerActionTriggererScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace menuscene {

namespace math = platform::math;

namespace {

audio::SoundHandlerScript* soundDirector() { return audio::SoundHandlerScript::Insatnce.get(); }

// An empty reference leaves the transform where it is.
void placeAt(platform::Transform& t, const platform::Ref<platform::GameObject>& point) {
    if (const platform::GameObject* p = point.get()) {
        t.setPosition(p->transform().position());
        t.setRotation(p->transform().rotation());
    }
}

}  // namespace

MMEnemyHandlerScript::MMEnemyHandlerScript() {
    // Called by the enemy's fire and death animations.
    answer("RePosPlayer", &MMEnemyHandlerScript::RePosPlayer);
    answer("TriggerDeathSFX", &MMEnemyHandlerScript::TriggerDeathSFX);
}

// Inactive children are included in both searches. The rest poses are taken here, before any fall,
// and are stored in step with the bodies: entry i of one list belongs to entry i of the other, and
// onDisable relies on that.
void MMEnemyHandlerScript::onAwake() {
    source = getComponent<platform::AudioSource>();
    animator = getComponent<platform::Animator>();
    for (platform::Rigidbody* body : gameObject().getComponentsInChildren<platform::Rigidbody>(true)) {
        rigid.emplace_back(body);
        restPoses.push_back({body->transform().localPosition(), body->transform().localRotation()});
    }
    for (platform::Collider* c : gameObject().getComponentsInChildren<platform::Collider>(true)) col.emplace_back(c);
}

// The fight has a fixed length: the fall is scheduled the moment the firing starts and does not
// depend on hits.
void MMEnemyHandlerScript::StartFiring() {
    if (auto* a = animator.get()) a->setBool("isFire", true);
    invoke(&MMEnemyHandlerScript::IsDieEnemy, kFallDelay);
}

void MMEnemyHandlerScript::onFixedUpdate() {
    const platform::GameObject* walker = player.get();
    if (!startLookAt || !walker) return;
    platform::Vec3 toward = walker->transform().position() - transform().position();
    // Dropping the height difference keeps the enemy upright while it turns.
    toward.y = 0.0f;
    if (toward == platform::Vec3(0.0f)) return;
    // Covers a tenth of the remaining angle per fixed step, so 90 degrees become 81 and then about
    // 73, a slower turn than the walker's.
    transform().setRotation(math::slerp(transform().rotation(), math::lookRotation(toward), 0.1f));
}

// Runs on each call from the fire animation: lights the muzzle, plays the shot and, if isRepos is
// set, puts the enemy back on its spot so that movement in the animation does not add up.
void MMEnemyHandlerScript::RePosPlayer() {
    if (platform::GameObject* m = enemyMuzzle.get(); m && !m->activeSelf()) m->setActive(true);
    if (auto* s = source.get()) s->playOneShot(fireSFX);
    if (isRepos) placeAt(transform(), playerRepos);
}

// Releases the walker and ends the stop's firing first, whichever way the enemy dies. After that
// the death is either animated, with TriggerDeathSFX finishing it, or a ragdoll fall that is
// finished from here.
void MMEnemyHandlerScript::IsDieEnemy() {
    if (MMActionManagerScript* director = MMActionManagerScript::Instance.get()) director->StartPlayer();
    if (MMPlayerActionTriggererScript* stop = actionTriggerer.get()) stop->StopFiring();
    if (isHeadshot)
        if (auto* shs = soundDirector()) shs->TriggerHeadShotSFX();
    if (!isRagdollDie) {
        // The death animation calls TriggerDeathSFX.
        if (auto* a = animator.get()) a->setTrigger("isDie");
        return;
    }
    muzzlesOff();
    // The headshot sound has already played above, so the ordinary death sound is left to the
    // other ragdoll deaths.
    if (!isHeadshot)
        if (auto* shs = soundDirector()) shs->TriggerDieSFX();
    invoke(&MMEnemyHandlerScript::DisableEnemy_, kRagdollTime);
    // The animator has to let go of the body parts before physics can move them. The bodies then
    // become dynamic, the colliders come on so that the parts can land, and the push comes last,
    // because a kinematic body does not respond to forces.
    if (auto* a = animator.get()) a->setEnabled(false);
    for (auto& body : rigid)
        if (auto* b = body.get()) b->setKinematic(false);
    for (auto& c : col)
        if (auto* collider = c.get()) collider->setEnabled(true);
    knockBack();
}

// Loose parts with no joints would stand stacked where they are: the shot throws the body back from
// the walker, the higher parts faster, so that it topples.
void MMEnemyHandlerScript::knockBack() {
    const platform::GameObject* walker = player.get();
    if (!walker) return;
    platform::Vec3 away = transform().position() - walker->transform().position();
    away.y = 0.0f;
    if (away == platform::Vec3(0.0f)) return;
    away = glm::normalize(away);
    for (auto& body : rigid)
        if (auto* b = body.get()) {
            // Height is measured from the enemy's root, so a part at 1.5 gets three times the
            // speed of one at 0.5, and a part level with the root gets none. As a velocity change,
            // the push does not depend on a part's mass.
            const float height = b->transform().position().y - transform().position().y;
            b->addForce(away * (kKnockBack * height), platform::ForceMode::VelocityChange);
        }
}

// The end of the animated death. The object stays active for kDeathSoundTime so that the sound is
// not cut off at once.
void MMEnemyHandlerScript::TriggerDeathSFX() {
    muzzlesOff();
    if (auto* s = source.get(); s && !deathSFX.empty()) s->playOneShot(world().random().pick(deathSFX));
    invoke(&MMEnemyHandlerScript::DisableEnemy, kDeathSoundTime);
}

// Switching the object off leads to onDisable, which prepares the enemy for the next lap.
void MMEnemyHandlerScript::DisableEnemy() { gameObject().setActive(false); }

void MMEnemyHandlerScript::DisableEnemy_() { gameObject().setActive(false); }

// Restores the enemy while it is off, so that the director can simply switch it on again in
// activeAllObj.
void MMEnemyHandlerScript::onDisable() {
    // Torn down with its scene: nothing to stand up again.
    if (gameObject().isDestroyPending()) return;
    startLookAt = false;
    placeAt(transform(), playerRepos);
    for (auto& o : enableObjOnDisable)
        if (platform::GameObject* g = o.get()) g->setActive(true);
    // An animated death never released the bodies or touched the animator's enabled state, so the
    // rest concerns ragdolls alone.
    if (!isRagdollDie) return;
    if (auto* a = animator.get()) a->setEnabled(true);
    for (size_t i = 0; i < rigid.size(); ++i) {
        platform::Rigidbody* b = rigid[i].get();
        if (!b) continue;
        // Physics must let go of the part before its pose is restored. The poses are local to each
        // part's parent, so they hold wherever the root has been placed.
        b->setKinematic(true);
        b->transform().setLocalPosition(restPoses[i].position);
        b->transform().setLocalRotation(restPoses[i].rotation);
    }
    for (auto& c : col)
        if (auto* collider = c.get()) collider->setEnabled(false);
}

// Covers the walker's muzzle as well as the enemy's, since both may still be lit when the enemy
// falls.
void MMEnemyHandlerScript::muzzlesOff() {
    for (auto* m : {enemyMuzzle.get(), playerMuzzle.get()})
        if (m) m->setActive(false);
}

}  // namespace menuscene
