// Clip and weapon tokens.
#include "player/TriggerClip.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "player/weaponselector.h"
#include "words/Tags.h"

namespace player {

// Gives both kinds of token a weapon carrier to act on. The carrier is found once on start, and
// the trigger handlers then ask TakenBy, which gives null for a collider without the player tag or
// when there is no carrier; the token then stays in the level. Otherwise the carrier is updated,
// its sound plays and the token is destroyed.
void CarrierToken::onStart() {
    if (!player) player = world().find("playerController");
    if (platform::GameObject* p = player.get()) inventory = p->getComponent<weaponselector>();
    // A level whose player goes by another name still has one carrier.
    if (!inventory) inventory = world().findObjectOfType<weaponselector>();
}

weaponselector* CarrierToken::TakenBy(platform::Collider& other) const {
    return other.compareTag(words::kPlayerTag) ? inventory.get() : nullptr;
}

void TriggerClip::onTriggerEnter(platform::Collider& other) {
    weaponselector* carrier = TakenBy(other);
    if (!carrier) return;
    carrier->PickAmmo(weaponNumber, ammo);
    carrier->playSwithSound();
    world().destroy(gameObject());
}

void TriggerWeapon::onTriggerEnter(platform::Collider& other) {
    weaponselector* carrier = TakenBy(other);
    if (!carrier) return;
    // The range check keeps a weaponNumber outside the list from writing past HaveWeapons.
    if (weaponNumber >= 0 && weaponNumber < static_cast<int>(carrier->HaveWeapons.size()))
        carrier->HaveWeapons[static_cast<size_t>(weaponNumber)] = true;
    carrier->playSwithSound();
    world().destroy(gameObject());
}

}  // namespace player
