// The mode button's unlock check.
#include "menus/MOdeUnlockingScript.h"

#include "platform/services/PreferenceStore.h"

namespace menus {

void MOdeUnlockingScript::onStart() {
    for (const std::string& key : unlockKeys) {
        // Any one key is enough. A value equal to the threshold does not count: with
        // numberChecking at 0, a saved 1 opens the button.
        if (platform::prefs().getInt(key) <= numberChecking) continue;
        if (platform::GameObject* lock = hidingObject.get()) lock->setActive(false);
        if (platform::Button* b = btn.get()) b->interactable = true;
    }
}

}  // namespace menus
