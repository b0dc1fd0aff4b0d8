// A weapon badge: the weapon's picture and name, with a lock while the weapon is not owned.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace menus {

class CheckWeaponLocked : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> lockObject;
    platform::Ref<platform::GameObject> textObject;
    platform::Ref<platform::GameObject> imageObject;
    std::string prefabName;  // the weapon's ownership key
    std::string weaponName;
    platform::Sprite weaponImage;

private:
    void onEnable() override;
};

}  // namespace menus
