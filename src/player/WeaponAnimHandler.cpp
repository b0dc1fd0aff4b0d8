// A weapon object's own switch for its animation events.
#include "player/WeaponAnimHandler.h"

namespace player {

WeaponAnimHandler::WeaponAnimHandler() {
    answer("DisabledWeapon", &WeaponAnimHandler::DisabledWeapon);
    answer("EnabledWeapon", &WeaponAnimHandler::EnabledWeapon);
}

void WeaponAnimHandler::DisabledWeapon() { gameObject().setActive(false); }

void WeaponAnimHandler::EnabledWeapon() { gameObject().setActive(true); }

void WeaponAnimHandler::onDisable() {
    if (auto* place = DisabledPos.get()) transform().setPosition(place->transform().position());
}

}  // namespace player
