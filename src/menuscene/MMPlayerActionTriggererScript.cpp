// A stop on the walk-through's route.
#include "menuscene/MMPlayerActionTriggererScript.h"

#include "menuscene/MMActionManagerScript.h"
#include "menuscene/MMEnemyHandlerScript.h"
#include "menuscene/MMPlayerWeaponHandler.h"
#include "menuscene/PlayerMOvementInMMScript.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "words/Tags.h"

namespace menuscene {

// Runs one stop of the route. When a collider with the player tag enters, the stop either loops
// the fire clip of its own weapon or hides the weapon before it, then sets a wired enemy fighting
// and halts the walker through the action manager. isOnce blocks repeats until the exit, which
// clears it and switches the stop's object off, so the object must be switched on again before the
// next lap. StopFiring is called from outside to end the loop begun here.
void MMPlayerActionTriggererScript::onAwake() {
    playerMov = world().findObjectOfType<PlayerMOvementInMMScript>();
    if (PlayerMOvementInMMScript* walker = playerMov.get()) {
        player = &walker->gameObject();
        agent = walker->getComponent<platform::NavMeshAgent>();
    }
}

void MMPlayerActionTriggererScript::onTriggerEnter(platform::Collider& other) {
    // isOnce keeps a second tagged collider, entering while the walker is still inside, from
    // restarting the clips and the enemy's fire.
    if (!other.compareTag(words::kPlayerTag) || isOnce) return;
    MMPlayerWeaponHandler* weapons = playerWeaponHandler.get();
    // 1. Start firing, or 2. put the previous weapon away.
    if (isFire) {
        if (weapons) {
            if (isPDR) weapons->TrigerPDRAnim(MMPlayerWeaponHandler::kFireLoop);
            else if (isSMG) weapons->TrigerSMGAnim(MMPlayerWeaponHandler::kFireLoop);
            else if (isCarbine) weapons->TrigerCarbineAnim(MMPlayerWeaponHandler::kFireLoop);
        }
    } else if (isChangeWeapon && weapons) {
        // The flag names the weapon coming up, so the hide goes to the one before it in the cycle
        // PDR, SMG, carbine, PDR: a stop with isSMG hides the PDR.
        if (isSMG) weapons->TrigerPDRAnim(MMPlayerWeaponHandler::kHide);
        else if (isCarbine) weapons->TrigerSMGAnim(MMPlayerWeaponHandler::kHide);
        else if (isPDR) weapons->TrigerCarbineAnim(MMPlayerWeaponHandler::kHide);
    }
    // 3. The waiting enemy fights, and the walker stands.
    if (MMEnemyHandlerScript* enemy = enemyHandler.get()) {
        enemy->startLookAt = true;
        enemy->StartFiring();
        // Only a stop with an enemy halts the walker; at a firing stop without one he shoots while
        // walking on.
        if (MMActionManagerScript* director = MMActionManagerScript::Instance.get()) director->StopPlayer();
    }
    isOnce = true;
}

void MMPlayerActionTriggererScript::onTriggerExit(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag)) return;
    world().log().info("EXIT");
    isOnce = false;
    gameObject().setActive(false);
}

// Plays the same fire clip in once mode, which lets the loop run out. The flags are tested in the
// same order as on entry, so the weapon that was started is the one stopped.
void MMPlayerActionTriggererScript::StopFiring() {
    MMPlayerWeaponHandler* weapons = playerWeaponHandler.get();
    if (!weapons) return;
    if (isPDR) weapons->TrigerPDRAnim(MMPlayerWeaponHandler::kFireOnce);
    else if (isSMG) weapons->TrigerSMGAnim(MMPlayerWeaponHandler::kFireOnce);
    else if (isCarbine) weapons->TrigerCarbineAnim(MMPlayerWeaponHandler::kFireOnce);
}

}  // namespace menuscene
