// A dropped object that goes after `seconds`, showing on its way either the weapon pick-up it
// carries (3 chances in 10) or its magazine pick-up.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class AutoDestroy : public platform::Behaviour {
public:
    float seconds = 0.0f;
    platform::Ref<platform::GameObject> weaponPickupHolder, magazinePickupHolder;

private:
    void onStart() override;
};

}  // namespace levelplay
