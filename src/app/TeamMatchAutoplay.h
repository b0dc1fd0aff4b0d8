// The bot's team match: played to its completion screen, then Next (or the screen's own count-down)
// back to the play selection menu.
#pragma once

#include "app/AutoplayBot.h"

namespace app {

// Plays the team match loaded in `world`. The outcome's result is "won", "lost" or "draw" (or
// "timeout"), its kills team A's score; its note gives both scores and where the bot ended up.
LevelOutcome playTeamMatch(platform::World& world, AutoplayBot& bot, double fps, double timeoutSeconds);

}  // namespace app
