// The level template's team-match pieces: the match manager, the team HUD (scores, the match clock
// and the kill feed) and the match-completion screen.
#pragma once

#include "platform/core/World.h"

namespace scenes {

// `root` is the template's copy, `ui` its screens' parent, `hud` the play HUD.
void buildTeamMatchParts(platform::World& w, platform::GameObject& root, platform::GameObject& ui,
                         platform::GameObject& hud, platform::GameObject* player);

}  // namespace scenes
