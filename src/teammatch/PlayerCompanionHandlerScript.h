// Marks a team-A mate of a team match and carries its place in team A; the soldier's hit boxes read it
// when a bullet reports who shot the mate. It shows the mate's name and flag over its head, and its
// removal asks the match for the mate's respawn.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace teammatch {

class PlayerCompanionHandlerScript : public platform::Behaviour {
public:
    int companionID = 0;  // the mate's index in team A (the player holds 1)
    platform::Ref<platform::Image> companionFlag;
    platform::Ref<platform::Text> companionName;

    void ToSetCompanionName(const std::string& name);
    void ToSetCompanionFlag(const std::string& flagSprite);

private:
    void onDestroy() override;
};

}  // namespace teammatch
