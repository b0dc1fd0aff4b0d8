// The bot's team match: played to its completion screen, then Next (or the screen's own count-down)
// back to the play selection menu.
#pragma once

#include "app/AutoplayBot.h"

namespace app {

// Plays the team match loaded in `world` to its completion screen. The outcome's result is "won",
// "lost" or "draw" (or "timeout"), its kills team A's score; its note gives both scores.
LevelOutcome playTeamMatch(platform::World& world, AutoplayBot& bot, double fps, double timeoutSeconds);

// From the open completion screen: Next as soon as it shows (the screen's count-down goes on
// otherwise) back to the play selection; the note says where the bot ended up.
void leaveTeamMatchResult(platform::World& world, double fps, LevelOutcome& o);

}  // namespace app
