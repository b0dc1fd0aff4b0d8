// A small in-level panel of buttons that opens and closes, parked out of the way while closed.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace levelplay {

class InGameINventoryHandler : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> resetPos;  // parking position
    bool isOnce = false;
    std::vector<platform::Ref<platform::Button>> btns;

    void EnableScreen();
    void DisableScreen();
    void SetButtonStats(bool toSet);
    void SetIsOnce(bool toSet);

private:
    void onDisable() override;
};

}  // namespace levelplay
