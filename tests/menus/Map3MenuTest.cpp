// The works yard from the play selection: map 2's first level button of each mode that picks a map
// loads its level scene with the map and level chosen (survival's screen plays its own arena).
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menus/LevelSelectionAlienMode.h"
#include "menus/LevelSelectionHandler.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"

namespace {

using menus::MMHandler;
using words::GameMode;

struct Map3Menu : menutesting::MenuScenes {};

TEST_F(Map3Menu, TheFirstLevelOfEachMapModeOnMapTwoLoadsTheWorksYard) {
    struct Case { GameMode mode; const char* screen; int level; };
    const Case cases[] = {{GameMode::Solo, "LevelSelection", 0},
                          {GameMode::RobotInvasion, nullptr, 0},
                          {GameMode::BombDefusal, "LevelSelection", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(words::modeNumber(c.mode)));
        load(words::kPlaySelectionScene);
        onlyOpen({MMHandler::kMapSelection});
        holder().selectedMode = words::modeNumber(c.mode);
        menu().OnEnvClick(2);
        menu().OnEnvSelectionClick();
        const menus::LevelButtonList& buttons =
            c.screen ? t.world.find(c.screen)->getComponent<menus::LevelSelectionHandler>()->btnLevels
                     : t.world.findObjectOfType<menus::LevelSelectionAlienMode>()->btnLevels;
        ASSERT_FALSE(buttons.empty());
        ASSERT_TRUE(tap(buttons[0]->gameObject().name()));
        t.frames(10);
        EXPECT_EQ(t.world.activeSceneName(), words::kMap3Scene);
        EXPECT_EQ(holder().selectedEnvID, 2);
        EXPECT_EQ(holder().selectedLevelID, c.level);
    }
}

}  // namespace
