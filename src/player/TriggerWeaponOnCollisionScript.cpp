// The volume that hands out the remote detonator.
#include "player/TriggerWeaponOnCollisionScript.h"

#include "levelplay/GameManagerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/PreferenceStore.h"
#include "player/PlayerControllerWrapperScript.h"
#include "player/weaponselector.h"
#include "progress/SavedKeys.h"
#include "words/Tags.h"

namespace player {

// Carries out the detonator hand-over on the first entry by a collider with the player tag; isOnce
// turns later entries away. The managers, the wrapper and the scene objects are each checked
// before use, so a missing one skips only its own step and the rest of the hand-over still runs.
void TriggerWeaponOnCollisionScript::onTriggerEnter(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag) || isOnce) return;
    auto* ui = levelplay::UIManagerScript::Insatnce.get();
    // The detonator is worked by hand: auto-fire goes off first.
    if (platform::prefs().getInt(progress::keys::isAutoFire) != 0 && ui) ui->OnBtnAutoFireClick();
    if (auto* gm = levelplay::GameManagerScript::Instance.get()) gm->TriggerMissionDes(message);
    if (auto* wrapper = PCW.get()) wrapper->EquipWeapon(weaponselector::kRemoteDetonator);
    isOnce = true;
    if (ui) ui->ToSetPlayerJoyStick(false);
    if (platform::GameObject* marker = effect.get()) marker->setActive(false);
    // Enabling comes before disabling, so an object placed in both lists ends up hidden.
    for (auto& o : objToEnable)
        if (platform::GameObject* shown = o.get()) shown->setActive(true);
    for (auto& o : objToDisable)
        if (platform::GameObject* hidden = o.get()) hidden->setActive(false);
    // Scheduled inside the isOnce guard, so one hand-over makes one delayed call.
    invoke(&TriggerWeaponOnCollisionScript::AutoDisableDialog, 8.0f);
}

}  // namespace player
