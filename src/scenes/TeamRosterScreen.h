// The play selection menu's team-match roster screen: two columns of four rows, the count-down
// and the start button.
#pragma once

#include "platform/core/World.h"

namespace scenes {

// Built hidden under `ui`; the team-match level screen opens it.
platform::GameObject& buildTeamRosterScreen(platform::World& w, platform::GameObject& ui);

}  // namespace scenes
