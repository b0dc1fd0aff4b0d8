// The profile screen of the title menu: the avatar choice and the name field. The avatar is saved at
// every click, the name when the screen closes.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace menus {

class ProfileScreenHandler : public platform::Behaviour {
public:
    platform::Ref<platform::InputField> playerNameIF;
    platform::Ref<platform::RichText> PlayerNameTag;
    platform::Ref<platform::Text> IFLengthCounter;
    std::vector<platform::Ref<platform::GameObject>> isSelectedPlayerIcon;  // one mark per avatar

    void OnBtnPlayerIconClick(int iconID);
    void OnBtnPlayerIconSureClick();
    void UpdateTextLength();

private:
    void onEnable() override;
    void onDisable() override;
    // A typed name is the player's own text: it is shown as it was typed, never as markup.
    void showName(const std::string& name);
};

}  // namespace menus
