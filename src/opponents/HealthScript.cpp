// A soldier's health.
#include "opponents/HealthScript.h"

#include <algorithm>
#include <string>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/KillGuiHandler.h"
#include "levelplay/LevelPlacemenetManager.h"
#include "levelplay/SlowmoController.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "opponents/EnemyWrapperScript.h"
#include "platform/ai/AIAimRotator.h"
#include "platform/ai/AIAnimationDriver.h"
#include "platform/ai/AIController.h"
#include "platform/ai/AIGun.h"
#include "platform/ai/AISoundSet.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PoseParameters.h"
#include "platform/physics/Collider.h"
#include "platform/effects/MinimapMarker.h"
#include "platform/services/PreferenceStore.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/World.h"
#include "player/raycastfire.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "teammatch/DTMManagerScript.h"
#include "words/GameMode.h"
#include "words/Tags.h"

namespace opponents {

using levelplay::GameManagerScript;
using levelplay::SoloModeHandlerScript;
using platform::GameObject;
using words::GameMode;

namespace {

// Carries a soldier from its first hit to its death. Damage wears down shields and health through
// ReduceHealthAndShields; once health is gone it calls CountKill and then DeathCheck, which either
// starts the bullet camera or calls Dead. CountKill must run first, because DeathCheck compares
// the kill total it raises with the level's number of enemies. isOnceKill keeps the kill from
// being counted twice, and onUpdate runs the timers for shield regeneration and staggering.
audio::SoundHandlerScript* director(platform::World& w) {
    if (auto* d = audio::SoundHandlerScript::Insatnce.get()) return d;
    // The search covers an empty static instance; it may find nothing either, so callers test the
    // result.
    return w.findObjectOfType<audio::SoundHandlerScript>();
}

void addPlayerKill() {
    auto& store = platform::prefs();
    store.setInt(progress::keys::PlayerKills, store.getInt(progress::keys::PlayerKills) + 1);
}

}  // namespace

// Makes Damage reachable by message name; EnemyMovement::StrikePlayer sends the same name to its
// target.
HealthScript::HealthScript() { answer("Damage", &HealthScript::Damage); }

void HealthScript::onAwake() {
    SlowMotionObject = world().find("Slow mo");
    // A negative starting shield counts as almost none.
    if (shields < 0.0f) shields = 0.1f;
    // Taken after the correction above, so the starting shields are also the ceiling for
    // regeneration.
    maxShields = shields;
    soundScript = getComponent<platform::AISoundSet>();
    // Head is what the bullet camera flies to in DeathCheck; without a target finder it is not set
    // here.
    if (auto* finder = myTargetScript.get()) Head = finder->aimPointOnSelf();
    enemyWrapper = getComponent<EnemyWrapperScript>();
}

// ---- Damage intake -------------------------------------------------------------------------------

void HealthScript::Damage(float damage) {
    // A fallen soldier is a body: hits pass it by.
    if (isOnceKill) return;
    // 1. A shot soldier notices its attacker.
    if (auto* finder = myTargetScript.get()) finder->checkAwareness(true);
    // 2.-3.
    ReduceHealthAndShields(damage);
    if (auto* ai = myAIBaseScript.get()) ai->checkDodge();
    // 4. The bar shows on the first hit of a burst.
    EnemyWrapperScript* wrapper = enemyWrapper.get();
    GameObject* canvas = wrapper ? wrapper->HBCanvas.get() : nullptr;
    // Only a hidden bar is switched on, so further hits while it shows do not schedule another
    // hiding. The bar goes two seconds after the first hit, not after the last.
    if (canvas && !canvas->activeSelf()) wrapper->EnablingPlayerHBCanvas();
    // 5.-6.
    if (health > 0.0f) return;
    if (canvas) canvas->setActive(false);
    // 7.-11. The kill counts once.
    const bool counts = !isOnceKill;
    if (counts) CountKill();
    // 12.
    isOnceKill = true;
    // Set just for the duration of DeathCheck, which starts the bullet camera only while it is
    // true.
    countingHit = counts;
    DeathCheck();
    countingHit = false;
}

void HealthScript::CountKill() {
    GameManagerScript* gm = GameManagerScript::Instance.get();
    progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get();
    const GameMode mode = words::gameMode(holder ? holder->selectedMode : -1);  // no holder, no mode
    platform::Log& log = world().log();

    // 8. The tally.
    if (gm) gm->totalKilledEnemies += 1;
    // Only the last-man-standing branch clears this. The placed-level and team branches leave it
    // set, so a solo or bomb-defusal kill is still credited after them.
    bool soloCredit = true;  // step 8.4 follows
    auto* placed = levelplay::LevelPlacemenetManager::Instance.get();
    if (gm && gm->isLastManStanding) {
        // 8.1 Survival and last-man-standing levels.
        auto* solo = world().findObjectOfType<SoloModeHandlerScript>();
        if ((holder && mode == GameMode::Survival) || (solo && solo->isLastManStanding)) {
            log.info("Die In Survival");
            gm->SetEnemyCounter();
        }
        soloCredit = false;
    } else if (placed && gm && placed->enemyInSelectedLevel == gm->totalKilledEnemies + 1) {
        // 8.2 Placed levels.
        log.info("Die In SOlo");
        gm->SetEnemyCounter();
    } else {
        // 8.3 The team credit.
        log.info("Kill Team ID " + std::to_string(killByTeamID));
        auto* match = teammatch::DTMManagerScript::Instance.get();
        // Team 0 credits table A and team 1 table B, with hitBy naming the scorer; another team ID
        // credits neither.
        if (killByTeamID == 0 && match) {
            log.info("Kill By " + std::to_string(hitBy));
            match->IncreamntInTeamAKillsCounter(hitBy);
        }
        if (killByTeamID == 1 && match) match->IncreamntInTeamBKillsCounter(hitBy);
        // Besides the slide this calls DoIncrementInTeamAKills or DoIncrementInTeamBKills, so
        // leaving it out would lose more than the message.
        if (holder && mode == GameMode::TeamMatch) ShowKillSlide(killByTeamID, hitBy, killPerson);
    }
    // 8.4 The player's own kills in solo and bomb defusal, and the weapon pick-up.
    if (soloCredit && holder && (mode == GameMode::Solo || mode == GameMode::BombDefusal)) {
        addPlayerKill();
        if (gm) gm->EnablingWeaponPickUp(&transform());
        log.info("Solo DIe!");
    }

    // 9. The voice line, by the wrapper's flags.
    audio::SoundHandlerScript* sounds = director(world());
    if (EnemyWrapperScript* wrapper = enemyWrapper.get(); sounds && wrapper) {
        // The first flag that is set wins: a soldier marked both boss and enemy gets only the boss
        // line.
        if (wrapper->isboss)
            sounds->TriggerOnEnemyBossKIllVO();
        else if (wrapper->isenemy)
            sounds->TriggerOnEnemyKIllVO();
        else if (wrapper->isfriend)
            sounds->TriggerOnFriendKIllVO();
    }
    // 10.-11.
    if (holder && mode != GameMode::RobotInvasion && sounds) sounds->TriggerDieSFX();
    if (holder && gm && (mode == GameMode::Solo || mode == GameMode::RobotInvasion || mode == GameMode::BombDefusal))
        gm->SetEnemyCounter();
}

void HealthScript::ReduceHealthAndShields(float damage) {
    platform::AIController* ai = myAIBaseScript.get();
    platform::AISoundSet* sound = soundScript.get();
    // Must be called before the shields are zeroed, as it plays only while some are left, and only
    // for a soldier with cover.
    auto shieldBreak = [&] {
        if (sound && ai && ai->hasCover() && shields > 0.0f) sound->play(sound->shieldBreakClip, 1.0f);
    };
    // 1.-2. Shields that block take it all first; others are only worn down.
    if (shieldsBlockDamage) {
        // Shields 3 against damage 5: the remaining 2 come off health and the shields end at 0.
        // Equal amounts take the other branch: 5 against 5 leaves shields at 0, health untouched
        // and firing from cover unchanged.
        if (shields < damage) {
            shieldBreak();
            health -= damage - shields;
            shields = 0.0f;
            if (ai) ai->setFireFromCover(false);
        } else {
            shields -= damage;
        }
    } else {
        if (shields < damage) {
            shieldBreak();
            if (ai) ai->setFireFromCover(false);
        }
        // Here shields do not spare health: with shields 3 and damage 5, shields stop at 0 and
        // health still loses all 5.
        shields = std::max(shields - damage, 0.0f);
        health -= damage;
    }
    // 3.
    currentTimeBeforeShieldRegen = timeBeforeShieldRegen;
    if (sound) sound->play(sound->hurtClip, 1.0f);
    // The figure flinches at the hit (its look shows it).
    if (platform::Animator* a = animator.get(); a && a->hasParameter(platform::pose::kHitAt))
        a->setFloat(platform::pose::kHitAt, time().time());
    // 4. Stagger.
    if (health > 0.0f && damage > staggerThreshhold && canStagger && world().random().value() < staggerOdds &&
        timeTillNextStagger < 0.0f) {
        if (ai) ai->stagger();
        // onUpdate counts this down and the test above needs it below zero, so two staggers lie at
        // least timeBetweenNextStaggers apart.
        timeTillNextStagger = timeBetweenNextStaggers;
    }
}

// Lets several hit reports in one frame hurt only once: three calls with 10 cost 10, not 30,
// because the first sets beenHitYetThisFrame and the others find it set. Awareness is still
// checked on each call. Unlike Damage, it does not itself go on to CountKill or DeathCheck.
platform::Routine HealthScript::SingleHitBoxDamage(float damage) {
    if (auto* finder = myTargetScript.get()) finder->checkAwareness(true);
    if (!beenHitYetThisFrame) {
        ReduceHealthAndShields(damage);
        beenHitYetThisFrame = true;
    }
    co_await platform::nextFrame();
    beenHitYetThisFrame = false;
}

// ---- The team-match kill feed ----------------------------------------------------------------------

void HealthScript::ShowKillSlide(int /*_teamID*/, int /*_hitBy*/, int /*_killPerson*/) {
    // The parameters are not read; the team, the killer and the victim come from the members
    // killByTeamID, hitBy and killPerson.
    auto* match = teammatch::DTMManagerScript::Instance.get();
    auto* feed = world().findObjectOfType<levelplay::KillGuiHandler>();
    platform::Log& log = world().log();
    // The names come from the tables by position; an index outside its table names nobody.
    auto slide = [&](const std::vector<teammatch::PlayerInfo>& killers,
                     const std::vector<teammatch::PlayerInfo>& victims) {
        if (!match) return;
        // hitBy indexes the killers and killPerson the victims, so callers must pass the tables in
        // that order. The signs are tested before the casts, since -1 as a size_t would become a
        // huge index. In a table of four, index 3 is the last one accepted.
        const bool known = hitBy >= 0 && static_cast<size_t>(hitBy) < killers.size() && killPerson >= 0 &&
                           static_cast<size_t>(killPerson) < victims.size();
        if (!known) {
            log.warning("Kill slide skipped: hitBy " + std::to_string(hitBy) + " or killPerson " +
                        std::to_string(killPerson) + " is outside the team tables");
            // Only the slide is dropped; the team's increment after the call still happens.
            return;
        }
        if (feed)
            feed->ShowKIllSlide(killers[static_cast<size_t>(hitBy)].playerName,
                                victims[static_cast<size_t>(killPerson)].playerName, 0);
    };
    if (killByTeamID == 0) {
        if (match) slide(match->teamAplayersData, match->teamBplayersData);
        if (match) match->DoIncrementInTeamAKills();
        // The stored player kills grow only when the shooter carries the player's own ID, and only
        // for team 0.
        if (auto* shots = world().findObjectOfType<player::raycastfire>(); shots && shots->playerID == hitBy)
            addPlayerKill();
    } else if (killByTeamID == 1) {
        if (match) slide(match->teamBplayersData, match->teamAplayersData);
        if (match) match->DoIncrementInTeamBKills();
    } else {
        log.error("not Assigned!");
    }
}

// ---- Death -----------------------------------------------------------------------------------------

void HealthScript::DeathCheck() {
    GameManagerScript* gm = GameManagerScript::Instance.get();
    progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get();
    auto* solo = world().findObjectOfType<SoloModeHandlerScript>();
    const GameMode mode = words::gameMode(holder ? holder->selectedMode : -1);  // no holder, no mode
    // Relies on CountKill having raised totalKilledEnemies already: in a level of 10, the tenth
    // kill makes 10 == 10. A missing slow-motion object, stats holder or game manager rules the
    // camera out, and so does a team match.
    const bool lastOfTheLevel =
        SlowMotionObject && holder && mode != GameMode::TeamMatch &&
        (mode == GameMode::Solo || (solo && solo->isLastManStanding) || mode == GameMode::Survival) && gm &&
        gm->totalInLevelEnemy == gm->totalKilledEnemies;

    // 1. The last enemy of the level falls to the bullet camera. Only the hit that counted the kill
    // starts it; later hits on the body change nothing while it flies, and never start it again.
    if (lastOfTheLevel) {
        // With the camera already started, a later call ends here, so the camera is not started
        // again and Dead() is not called from here.
        if (health > 0.0f || slowMoStarted) return;
        if (countingHit) {
            for (platform::Transform* c : SlowMotionObject->transform().children()) c->gameObject().setActive(true);
            bulletSpawnPoint = world().find("BulletSpawn");
            levelplay::SlowmoController* camera =
                bulletSpawnPoint ? bulletSpawnPoint->getComponent<levelplay::SlowmoController>() : nullptr;
            // Both are needed. If either is missing, control falls through to Dead(), so the
            // soldier is not left standing.
            if (camera && Head) {
                // The target is set before the camera is enabled, so it is in place once the
                // camera runs.
                camera->Enemy = Head;
                camera->setEnabled(true);
                if (solo) solo->slowMotionOn = true;
                slowMoStarted = true;
                // Dead() is skipped on this path: the AI, the gun and this component are still as
                // they were when DeathCheck returns.
                return;
            }
            world().log().warning("HealthScript on '" + gameObject().path() +
                                  "': the bullet camera needs a \"BulletSpawn\" with a SlowmoController "
                                  "and a Head to fly to; the soldier falls at once");
        }
    }
    // 2.
    Dead();
}

// Ends the soldier for good. KillAI has to come before this method's own setEnabled(false),
// because it does nothing on a disabled component; the tag, the dropped gun and the controller are
// dealt with after it.
void HealthScript::Dead() {
    KillAI();
    // No longer an enemy: the searches for enemies by tag pass the body by.
    if (gameObject().compareTag(words::kEnemyTag)) gameObject().setTag(words::kDeadEnemyTag);
    if (EnemyWrapperScript* wrapper = enemyWrapper.get()) wrapper->DropEnemyGun();
    // In a team match the whole soldier goes soon after its death: its removal brings its respawn.
    if (platform::AIController* ai = myAIBaseScript.get()) {
        // Set before stop(), so that the controller already has the answer when it stops.
        ai->removeWholeSoldier = world().findObjectOfType<teammatch::DTMManagerScript>() != nullptr;
        ai->stop();
    }
    setEnabled(false);
}

void HealthScript::KillAI() {
    // The method disables the component further down, so a second call returns here and does not
    // repeat the death trigger or the marker's removal.
    if (!enabled()) return;
    // Ragdoll where the level has no placed-level manager, the death animation otherwise.
    if (!levelplay::LevelPlacemenetManager::Instance) {
        // A kinematic body does not react to forces, so the ragdoll can fall only once the flag is
        // off. Empty references in either list are skipped.
        for (auto& body : rigidbodies)
            if (platform::Rigidbody* b = body.get()) b->setKinematic(false);
        for (auto& collider : collidersToEnable)
            if (platform::Collider* c = collider.get()) c->setEnabled(true);
        world().log().info("Is Ragdoll Death");
    } else {
        world().log().info("Is Anim Death");
    }
    if (platform::Animator* a = animator.get()) {
        a->setBool("Engaging", false);
        a->setFloat("Forwards", 0.0f);
        a->setFloat("Speed", 0.0f);
    }
    if (auto* driver = getComponent<platform::AIAnimationDriver>()) driver->disengage();
    if (platform::Animator* a = animator.get()) {
        // A stagger still waiting to play could otherwise compete with the death trigger set next.
        a->resetTrigger("Stagger");
        a->setTrigger("isDie");
    }
    if (platform::AIAimRotator* r = rotateToAimGunScript.get()) r->setEnabled(false);
    if (platform::AIGun* g = gunScript.get()) g->setEnabled(false);
    setEnabled(false);
    if (auto* marker = getComponent<platform::MinimapMarker>()) {
        marker->setIconActive(false);
        marker->setEnabled(false);
        marker->remove();
    }
}

// ---- Each frame: shields come back -----------------------------------------------------------------

void HealthScript::onUpdate() {
    const float dt = time().deltaTime();
    // Both timers keep running below zero; their users test for less than zero, so no lower limit
    // is needed.
    currentTimeBeforeShieldRegen -= dt;
    timeTillNextStagger -= dt;
    // SingleHitBoxDamage clears this flag too after its wait; clearing it here as well means the
    // block does not depend on that routine finishing.
    beenHitYetThisFrame = false;
    // Each hit restarts the wait in ReduceHealthAndShields, so shields return only after a pause
    // without damage.
    if (currentTimeBeforeShieldRegen < 0.0f && shields < maxShields) {
        // With maxShields 10, shields 9.9, a rate of 5 and a 0.1 s frame, the sum 10.4 is cut to
        // 10. Reaching the ceiling exactly is what gives back firing from cover below, and the
        // outer test then keeps this from repeating until shields drop again.
        shields = std::clamp(shields + shieldRegenRate * dt, 0.0f, maxShields);
        if (shields >= maxShields)
            if (platform::AIController* ai = myAIBaseScript.get()) ai->setFireFromCover(true);
    }
}

}  // namespace opponents
