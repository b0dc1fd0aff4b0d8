// The level screens of the real "MM2": what a new player sees, what a raised ladder opens, the
// survival badges, and where a level button leads.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menus/LevelSelectionAlienMode.h"
#include "menus/LevelSelectionHandler.h"
#include "menus/TDMLevelSelectionHandler.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"

namespace {

using menus::MMHandler;
using menutesting::MenuScenes;
using words::GameMode;
namespace keys = progress::keys;

// Opens the level screens the way a player does and reads their buttons, whose state comes from
// the ladders and places saved in the store. A test writes the store first and then opens a
// screen, because the buttons are set when it opens. The helpers read a button through its
// children by position: 0 is the label, 2 the highlight and 6 the survival badge, so the order of
// children in the scene matters. The list that open returns belongs to the loaded scene and must
// not be used after the next load.
struct LevelScreens : MenuScenes {
    // Opens the level screen of a mode and map as the mode and map buttons do.
    const menus::LevelButtonList& open(GameMode mode, int map) {
        load(words::kPlaySelectionScene);
        onlyOpen({MMHandler::kMapSelection});
        // The mode has to be in the holder before the map is confirmed, since that click chooses
        // which level screen opens.
        holder().selectedMode = words::modeNumber(mode);
        menu().OnEnvClick(map);
        menu().OnEnvSelectionClick();
        // Solo and bomb defusal share one screen. Survival uses the same handler type on another
        // object, so these two are found by name; only the robot invasion screen can be found by
        // its type.
        switch (mode) {
            case GameMode::RobotInvasion: return screenOf<menus::LevelSelectionAlienMode>().btnLevels;
            case GameMode::Survival:
                return t.world.find("SurvivalLevels")->getComponent<menus::LevelSelectionHandler>()->btnLevels;
            default: return t.world.find("LevelSelection")->getComponent<menus::LevelSelectionHandler>()->btnLevels;
        }
    }
    template <class T>
    T& screenOf() { return *t.world.findObjectOfType<T>(); }
    // Both signs must agree: the button takes taps and its child 1 is hidden.
    static bool isOpen(const platform::Ref<platform::Button>& b) {
        return b->interactable && !b->transform().child(1)->gameObject().activeSelf();
    }
    static bool highlighted(const platform::Ref<platform::Button>& b) { return b->transform().child(2)->gameObject().activeSelf(); }
    // Tells how many are open but not which, so tests also check single positions.
    static int openCount(const menus::LevelButtonList& list) {
        int n = 0;
        for (const auto& b : list) n += isOpen(b) ? 1 : 0;
        return n;
    }
};

TEST_F(LevelScreens, ANewPlayerHasTheFirstPositionOfEveryScreenOpen) {
    for (GameMode mode : {GameMode::Solo, GameMode::BombDefusal, GameMode::RobotInvasion})
        for (int map = 0; map < 4; ++map) {
            const auto& buttons = open(mode, map);
            EXPECT_EQ(openCount(buttons), 1) << "mode " << words::modeNumber(mode) << " map " << map;
            EXPECT_TRUE(isOpen(buttons[0]));
            EXPECT_EQ(highlighted(buttons[0]), map != 3) << "map 3 has no highlight";
        }
    const auto& survival = open(GameMode::Survival, 0);
    EXPECT_EQ(openCount(survival), 1);
    EXPECT_FALSE(survival[0]->transform().child(6)->gameObject().activeSelf()) << "no place yet, no badge";
    load(words::kPlaySelectionScene);
    // The team match has no map step, so its screen is opened directly.
    menu().setScreen(MMHandler::kTeamMatchLevels, true);
    const auto& tdm = screenOf<menus::TDMLevelSelectionHandler>().btnLevls;
    EXPECT_EQ(openCount(tdm), 1);
    EXPECT_TRUE(highlighted(tdm[0]));
}

TEST_F(LevelScreens, ARaisedLadderOpensUpToItsValueAndHighlightsIt) {
    // Marks the first run as done, so that its defaults are not written over the ladder set next.
    prefs().setInt(keys::v1_0, 1);
    // The ladder is the highest open position counted from zero: 5 opens positions 0 to 5, six
    // buttons, and highlights the last of them. Each map has its own ladder.
    prefs().setInt(keys::soloLadder(2), 5);
    const auto& buttons = open(GameMode::Solo, 2);
    EXPECT_EQ(openCount(buttons), 6);
    EXPECT_TRUE(highlighted(buttons[5]));
    EXPECT_FALSE(highlighted(buttons[4]));
    EXPECT_EQ(buttons[0]->transform().child(0)->gameObject().getComponent<platform::Text>()->text, "3 - 1");
    // Past the last level every position is open and nothing is highlighted.
    prefs().setInt(keys::soloLadder(0), 40);
    const auto& all = open(GameMode::Solo, 0);
    EXPECT_EQ(openCount(all), static_cast<int>(all.size()));
    for (const auto& b : all) EXPECT_FALSE(highlighted(b));
    EXPECT_EQ(all[1]->transform().child(0)->gameObject().getComponent<platform::Text>()->text, "2 - 2");
}

TEST_F(LevelScreens, PositionZeroStaysOpenWhenTheScreenOpensAgainWhateverTheLadder) {
    prefs().setInt(keys::v1_0, 1);
    // By the ladder alone -1 would open nothing, so an open first button shows that position 0
    // does not depend on it.
    prefs().setInt(keys::robotInvasionLadder(1), -1);
    prefs().setInt(keys::soloLadder(1), -1);
    for (GameMode mode : {GameMode::Solo, GameMode::RobotInvasion}) {
        open(mode, 1);
        onlyOpen({MMHandler::kMapSelection});  // leaving makes every button non-interactable
        // The scene is not loaded again, so these are the same buttons that were just switched
        // off, and opening the screen has to restore them.
        menu().OnEnvSelectionClick();
        const auto& again = mode == GameMode::Solo
                                ? t.world.find("LevelSelection")->getComponent<menus::LevelSelectionHandler>()->btnLevels
                                : screenOf<menus::LevelSelectionAlienMode>().btnLevels;
        EXPECT_TRUE(isOpen(again[0])) << "mode " << words::modeNumber(mode);
        EXPECT_EQ(openCount(again), 1);
    }
}

TEST_F(LevelScreens, SurvivalBadgesShowTheBestPlaceOnce) {
    prefs().setInt(keys::v1_0, 1);
    prefs().setInt(keys::LMSEnv, 1);
    // The place keys count from one and the buttons from zero: LMSRank(1) belongs to button 0 and
    // LMSRank(2) to button 1. A place of 0 means none yet.
    prefs().setInt(keys::LMSRank(1), 0);
    prefs().setInt(keys::LMSRank(2), 7);
    const auto& buttons = open(GameMode::Survival, 0);
    EXPECT_EQ(openCount(buttons), 2);
    // The return type is spelled out because a plain lambda would return the object by value.
    auto badge = [&](int i) -> platform::GameObject& { return buttons[static_cast<size_t>(i)]->transform().child(6)->gameObject(); };
    EXPECT_FALSE(badge(0).activeSelf());
    ASSERT_TRUE(badge(1).activeSelf());
    EXPECT_EQ(badge(1).transform().child(1)->gameObject().getComponent<platform::Text>()->text, "7");
    EXPECT_TRUE(highlighted(buttons[1]));
}

// Each map's first level button loads that map's level scene behind the loading screen.
TEST_F(LevelScreens, ALevelButtonLoadsTheMapsLevel) {
    const char* scenesByMap[] = {words::kMap1Scene, words::kMap2Scene, words::kMap3Scene, words::kMap4Scene};
    for (int map = 0; map < 4; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        open(GameMode::Solo, map);
        ASSERT_TRUE(tap("BtnLevel0"));
        // Checked before any frame has run: the loading screen appears with the tap, and the ten
        // frames below let the load finish.
        EXPECT_TRUE(t.world.find("LoadingScreen"));
        t.frames(10);
        EXPECT_EQ(t.world.activeSceneName(), scenesByMap[map]);
        // The holder outlives the change of scene, which is how the level scene learns the level
        // and map chosen.
        EXPECT_EQ(holder().selectedLevelID, 0);
        EXPECT_EQ(holder().selectedEnvID, map);
    }
}

}  // namespace
