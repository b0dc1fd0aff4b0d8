// The weapon-reward screen of a level: after certain solo levels it grants a weapon or unlocks a mode,
// once, in place of the mission-complete screen.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace progress {
class MMStatsHolder;
}

namespace menus {

class RewardedWeaponHandlerScript : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // One row of the reward table: the completed solo level, the key it sets and what it shows.
    struct Reward {
        int level;
        const char* key;
        bool ownedOnly;  // the condition is "not owned" (reads 0); otherwise "not unlocked" (not 1)
        int weaponIcon;  // -1 for a mode
        const char* text;
    };
    static const std::vector<Reward>& rewardTable();

    ObjectRef missionCompleteScreen;
    std::vector<ObjectRef> weaponIcon;  // "QK", "CQ16", "smg3", "pdr", "shotgun", "ScarRifle", "HMG"
    platform::Ref<platform::Text> rewardWeaponName;
    ObjectRef modeUnlockPanel;
    ObjectRef weaponUnlockPanel;
    platform::Ref<platform::Text> rewardModeName;

private:
    void onAwake() override;
    void onEnable() override;

    platform::Ref<progress::MMStatsHolder> msh;
};

}  // namespace menus
