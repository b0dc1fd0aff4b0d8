// A locked mode button that opens once one of its saved unlock flags passes the threshold.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace menus {

class MOdeUnlockingScript : public platform::Behaviour {
public:
    std::vector<std::string> unlockKeys;
    int numberChecking = 0;
    platform::Ref<platform::Button> btn;
    platform::Ref<platform::GameObject> hidingObject;  // the lock overlay

private:
    void onStart() override;
};

}  // namespace menus
