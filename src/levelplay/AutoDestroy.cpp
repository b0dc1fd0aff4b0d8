// The timed drop.
#include "levelplay/AutoDestroy.h"

#include "platform/core/World.h"

namespace levelplay {

// Schedules its own object's destruction, then lets one roll choose the pick-up.
void AutoDestroy::onStart() {
    world().destroy(gameObject(), seconds);
    // 7, 8 and 9 choose the weapon; if its holder is empty, nothing is shown.
    if (world().random().range(0, 10) > 6) {
        if (platform::GameObject* weapon = weaponPickupHolder.get()) weapon->setActive(true);
    } else if (platform::GameObject* magazine = magazinePickupHolder.get()) {
        magazine->setActive(true);
    }
}

}  // namespace levelplay
