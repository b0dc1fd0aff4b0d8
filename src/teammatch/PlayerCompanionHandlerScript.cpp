// A team-A mate's name tag and its respawn request.
#include "teammatch/PlayerCompanionHandlerScript.h"

#include "platform/core/World.h"
#include "platform/ui/Sprite.h"
#include "teammatch/DTMManagerScript.h"

namespace teammatch {

void PlayerCompanionHandlerScript::ToSetCompanionName(const std::string& name) {
    if (auto* label = companionName.get()) label->text = name;
}

// The flag arrives as a picture name and is looked up only when an image is attached.
void PlayerCompanionHandlerScript::ToSetCompanionFlag(const std::string& flagSprite) {
    if (auto* flag = companionFlag.get()) flag->sprite = world().service<platform::Sprites>().get(flagSprite);
}

// Removal is what triggers the respawn: the match counts the death and later creates a copy with
// the same companionID.
void PlayerCompanionHandlerScript::onDestroy() {
    if (auto* match = DTMManagerScript::Instance.get()) match->SpawnTeamACompanion(companionID);
}

}  // namespace teammatch
