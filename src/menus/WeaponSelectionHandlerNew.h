// The store's tab switch: one panel shown at a time, its tab button marked.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace menus {

class WeaponSelectionHandlerNew : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> Panels;
    std::vector<platform::Ref<platform::Button>> Buttons;  // parallel to Panels
    platform::Sprite selectedImage;
    platform::Sprite normalImage;

    void ActivatePanel(int id);

private:
    void onEnable() override;
};

}  // namespace menus
