// Hides another panel while a reward screen is open.
#pragma once

#include "platform/core/Component.h"

namespace menus {

class RewardScreen : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> mPanel;

private:
    void onEnable() override {
        if (platform::GameObject* panel = mPanel.get()) panel->setActive(false);
    }
    void onDisable() override {
        if (platform::GameObject* panel = mPanel.get()) panel->setActive(true);
    }
};

}  // namespace menus
