// What the three level screens share: a level button's children by position (0 the number or name,
// 1 the lock, 2 the highlighter, 4 and 5 the locked and open decorations, 6 the survival badge), and
// the ladder walk that opens positions 0 up to a saved value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace menus {

class SceneNote;

using LevelButtonList = std::vector<platform::Ref<platform::Button>>;

// Child `index` of a level button, or null.
platform::GameObject* levelButtonChild(const platform::Ref<platform::Button>& button, int index);
void showLevelButtonChild(const platform::Ref<platform::Button>& button, int index, bool on);
void setLevelButtonInteractable(const platform::Ref<platform::Button>& button, bool on);

// Runs `open` for positions 0 up to `ladder`, skipping positions past the last button.
void openUpTo(const LevelButtonList& buttons, int ladder, const std::function<void(int)>& open);
// The highlighter (child 2) of `position` alone; a position without a button shows none.
void highlightOnly(const LevelButtonList& buttons, int position);
// Shows child 0 of the first `count` buttons, or hides child 0 of every button (count -1).
void showLevelNumbers(const LevelButtonList& buttons, int count);


// What a level button of the solo-style screens does: the level goes into the state holder, the
// selection-scene interstitial is asked for, and the map's level scene loads behind `loadingScreen`
// on `screen`. A map number outside 0 to 3 loads nothing; a map whose level scene is not in the game
// yet shows the note instead.
void StartLevel(platform::Behaviour& screen, int levelID, int selectedEnv, const std::vector<std::string>& envName,
                platform::Ref<platform::GameObject> loadingScreen,
                std::shared_ptr<platform::AsyncLoad>& asyncLoadLevel, platform::Ref<SceneNote> note);

}  // namespace menus
