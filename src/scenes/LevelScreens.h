// The level template's screens, each built on its full-screen object under the screens manager.
#pragma once

#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace levelplay {
class UIManagerScript;
}
namespace menus {
class MissionCompleteHandlerScript;
class MissionFailedHandlerScript;
}

namespace scenes {

void buildPauseScreen(platform::World& w, platform::GameObject& screen, levelplay::UIManagerScript& ui);
void buildCompleteScreen(platform::World& w, platform::GameObject& screen, levelplay::UIManagerScript& ui,
                         platform::Image& healthBar, menus::MissionCompleteHandlerScript*& out);
void buildFailedScreen(platform::World& w, platform::GameObject& screen, levelplay::UIManagerScript& ui,
                       menus::MissionFailedHandlerScript*& out);

}  // namespace scenes
