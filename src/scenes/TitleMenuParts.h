// The title menu's larger pieces, each built in a file of its own: the profile screen's contents and
// the two daily-reward calendars with the first run's panel.
#pragma once

#include "platform/core/World.h"

namespace menus {
class MMHandler;
}

namespace scenes {

// The avatar choice, the name field and the lifetime statistics on the profile screen.
void buildProfileScreen(platform::World& w, platform::GameObject& profile, menus::MMHandler& mm);
// The login calendar, the daily-reward component's claim panel with its 24-hour countdown, and the
// button that opens the calendar; the claim panel opens at the first run.
void buildDailyRewards(platform::World& w, platform::GameObject& ui, menus::MMHandler& mm);

}  // namespace scenes
