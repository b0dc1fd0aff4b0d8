// A walker's action trigger.
#include "levelplay/PlayerActionTriggerScript.h"

#include "menuscene/MMEnemyHandlerScript.h"
#include "menuscene/MMPlayerWeaponHandler.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "player/Headbobber.h"
#include "words/Tags.h"

namespace levelplay {

using menuscene::MMPlayerWeaponHandler;

namespace {

// Runs one walker action for each accepted player entry: firing, reloading or hiding the weapon,
// the first flag set winning. onTriggerEnter starts the clip through playCarried and, when firing,
// schedules TriggerEnemyDie, which fells the enemy and sets the walker moving again. isOnce blocks
// further entries until AutoIsOnceEnabler or onDisable clears it. References are checked before
// use, so a trigger with some left empty still does the rest.
void show(const platform::Ref<platform::GameObject>& o, bool on) {
    if (platform::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

// True means a weapon flag matched, even when the handler is gone and no clip was played, so the
// caller still stops the walker.
bool PlayerActionTriggerScript::playCarried(int animID, bool withScrifle) {
    MMPlayerWeaponHandler* weapons = mmPlayerWeaponHandler.get();
    if (isPDR) {
        if (weapons) weapons->TrigerPDRAnim(animID);
    } else if (isSMG) {
        if (weapons) weapons->TrigerSMGAnim(animID);
    } else if (isThumper) {
        if (weapons) weapons->TrigerThumperAnim(animID);
    } else if (isCarbine) {
        if (weapons) weapons->TrigerCarbineAnim(animID);
    } else if (isScrifle && withScrifle) {
        if (weapons) weapons->TrigerScrifleAnim(animID);
    } else {
        return false;
    }
    return true;
}

void PlayerActionTriggerScript::onTriggerEnter(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag) || isOnce) return;
    MMPlayerWeaponHandler* weapons = mmPlayerWeaponHandler.get();
    if (weapons) weapons->DisablingWeaponMuzzle();
    if (isPlayerStoped) ToSetPlayerMovement(false);
    if (isFireOnEnemy) {
        if (auto* enemy = enemyAnimator.get()) enemy->setBool("isFire", true);
        // The thumper, carried when neither the PDR nor the SMG is, shows its flash before its shot.
        const bool thumper = isThumper && !isPDR && !isSMG;
        if (thumper) show(playerMuzzle, true);
        if (playCarried(MMPlayerWeaponHandler::kFireLoop))
            if (auto* a = agent.get()) a->setStopped(true);
        invoke(&PlayerActionTriggerScript::TriggerEnemyDie,
               thumper ? kThumperShotTime : static_cast<float>(world().random().range(kShotTimeMin, kShotTimeMax)));
    } else if (isRealoadWeapon) {
        playCarried(MMPlayerWeaponHandler::kReload);
    } else if (isChangeWeapon) {
        playCarried(MMPlayerWeaponHandler::kHide);
    }
    if (!isNotAutoEnable) invoke(&PlayerActionTriggerScript::AutoIsOnceEnabler, kReactAgainAfter);
    // Set before the object is switched off below: the onDisable that follows clears it, so a
    // trigger enabled again can act at once.
    isOnce = true;
    if (isDisableOnCOl) gameObject().setActive(false);
}

void PlayerActionTriggerScript::TriggerEnemyDie() {
    show(playerMuzzle, false);
    if (platform::Animator* enemy = enemyAnimator.get()) {
        if (auto* handler = enemy->getComponent<menuscene::MMEnemyHandlerScript>()) show(handler->enemyMuzzle, false);
        enemy->setTrigger("isDie");
    }
    // A scrifle keeps its fire clip running.
    playCarried(MMPlayerWeaponHandler::kFireOnce, false);
    for (auto& o : objectEnableOnEnemyDie) show(o, true);
    if (auto* weapons = mmPlayerWeaponHandler.get()) weapons->DisablingWeaponMuzzle();
    // Undoes both kinds of halt: the full stop of isPlayerStoped and the agent-only stop made when
    // firing.
    ToSetPlayerMovement(true);
    show(playerMuzzle, false);
}

// True means walking, hence the inverted value for setStopped; the head bob follows, so a standing
// walker does not sway.
void PlayerActionTriggerScript::ToSetPlayerMovement(bool toSet) {
    if (auto* a = agent.get()) a->setStopped(!toSet);
    if (auto* bob = playerHeadbobber.get()) bob->setEnabled(toSet);
}

void PlayerActionTriggerScript::AutoIsOnceEnabler() { isOnce = false; }

void PlayerActionTriggerScript::onDisable() { isOnce = false; }

}  // namespace levelplay
