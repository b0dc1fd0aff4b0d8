// The weapon badge.
#include "menus/CheckWeaponLocked.h"

#include "platform/services/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace menus {

// Refreshes the badge each time it is enabled: the lock shows while the number saved under
// prefabName is 0, and an unset object or a missing component is passed over.
void CheckWeaponLocked::onEnable() {
    if (platform::GameObject* lock = lockObject.get()) lock->setActive(platform::prefs().getInt(prefabName) == 0);
    if (platform::GameObject* o = imageObject.get())
        if (auto* image = o->getComponent<platform::Image>()) image->sprite = weaponImage;
    if (platform::GameObject* o = textObject.get())
        if (auto* text = o->getComponent<platform::Text>()) text->text = weaponName;
}

}  // namespace menus
