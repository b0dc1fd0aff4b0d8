// A magazine lying in a level.
#include "player/InGameAmmoPickup.h"

#include "audio/SoundHandlerScript.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "player/weaponselector.h"
#include "words/Tags.h"

namespace player {

// Whatever enters the trigger may cause the weapon carrier to be looked up, but only a collider
// with the player's tag goes on to take the magazine. The clip goes to the weapon held at that
// moment, then the model is hidden and sound and HUD respond.
void InGameAmmoPickup::onTriggerEnter(platform::Collider& other) {
    if (!wp) wp = world().findObjectOfType<weaponselector>();
    if (!other.compareTag(words::kPlayerTag)) return;
    // With no carrier found no ammunition is given, yet the steps below still run.
    if (weaponselector* carrier = wp.get()) carrier->PickAmmoCustom(carrier->currentweapon);
    if (platform::GameObject* shown = pickupObject.get()) shown->setActive(false);
    if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->pickUPSoundPlay();
    // The HUD's magazine animation.
    if (platform::GameObject* sprite = world().findWithTag("ammopicksprite"))
        if (sprite->transform().childCount() > 0) sprite->transform().child(0)->gameObject().setActive(true);
}

}  // namespace player
