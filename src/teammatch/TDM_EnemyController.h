// Marks a team-B bot of a team match and carries its place in team B; the soldier's hit boxes read it
// when a bullet reports who shot the bot. Its removal asks the match for the bot's respawn.
#pragma once

#include "platform/core/Component.h"

namespace teammatch {

class TDM_EnemyController : public platform::Behaviour {
public:
    int companionID = 0;  // the bot's index in team B

private:
    void onDestroy() override;
};

}  // namespace teammatch
