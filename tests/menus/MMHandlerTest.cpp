// The main menu on the real "MM" and "MM2": the start-up's wait, the Back table, the modes and maps,
// the team-match return, the video's coins, the sound button, the flags and the tutorial.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/AdService.h"
#include "platform/ui/Image.h"
#include "progress/SavedKeys.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"

namespace {

using menus::MMHandler;
using menutesting::MenuScenes;
namespace keys = progress::keys;

// Runs the main menu inside its real scenes: a test loads one, acts through the menu or a tapped
// widget, and then reads the open screens, the holder or the store. The menu belongs to the loaded
// scene and is replaced at every load, while the holder and the store carry choices and coins
// across. That is why several tests plant a value, change scene and look for it again. Screens are
// compared as whole sets, so one left open by mistake fails as surely as one that did not open.
TEST_F(MenuScenes, TheStartUpSceneShowsTheTitleMenuAtSixSecondsAndNotBefore) {
    load(words::kStartUpScene);
    t.seconds(5.9);
    EXPECT_EQ(t.world.activeSceneName(), words::kStartUpScene);
    t.seconds(0.2);
    EXPECT_EQ(t.world.activeSceneName(), words::kTitleMenuScene);
    EXPECT_EQ(prefs().getInt(keys::v1_0), 1) << "the first run is written before the menu's screens read the store";
}

// The indexes of the screens open before Back and of all those open after it.
struct BackCase {
    const char* scene;
    std::set<int> before;
    std::set<int> after;
};

TEST_F(MenuScenes, BackLeavesExactlyTheScreenItsTableNames) {
    // The same screen can lead to two places: 3 alone goes back to the map selection, but 3 with 2
    // open goes to the mode selection. Screen 10 does the same, while 11 leads to the mode
    // selection either way.
    const BackCase cases[] = {
        {words::kTitleMenuScene, {MMHandler::kHome}, {MMHandler::kBackFromHome}},
        {words::kTitleMenuScene, {MMHandler::kProfile}, {MMHandler::kHome}},
        {words::kTitleMenuScene, {MMHandler::kSceneOpened}, {MMHandler::kHome}},
        {words::kPlaySelectionScene, {2, 3}, {MMHandler::kModeSelection}},
        {words::kPlaySelectionScene, {3}, {MMHandler::kMapSelection}},
        {words::kPlaySelectionScene, {MMHandler::kTeamMatchLevels}, {MMHandler::kModeSelection}},
        {words::kPlaySelectionScene, {2, 10}, {MMHandler::kModeSelection}},
        {words::kPlaySelectionScene, {10}, {MMHandler::kMapSelection}},
        // The survival screen goes too, so no screen stays over the mode selection.
        {words::kPlaySelectionScene, {2, 11}, {MMHandler::kModeSelection}},
        {words::kPlaySelectionScene, {11}, {MMHandler::kModeSelection}},
    };
    for (const BackCase& c : cases) {
        // A new load for every row, so nothing the previous Back changed carries over.
        load(c.scene);
        onlyOpen(c.before);
        menu().OnBtnBackClick();
        EXPECT_EQ(openScreens(), c.after) << c.scene << " with " << *c.before.begin() << " open";
    }
    // Back on the mode selection reloads the title menu, keeping the holder's choices.
    load(words::kPlaySelectionScene);
    // A value the menu would not choose by itself, so finding it after the reload shows the holder
    // was left alone.
    holder().selectedLevelID = 7;
    onlyOpen({MMHandler::kModeSelection});
    menu().OnBtnBackClick();
    t.frames(10);
    EXPECT_EQ(t.world.activeSceneName(), words::kTitleMenuScene);
    EXPECT_EQ(holder().selectedLevelID, 7);
}

TEST_F(MenuScenes, AModeStartsOnMapOneWithItsLevelScreen) {
    const std::pair<words::GameMode, int> cases[] = {{words::GameMode::Solo, MMHandler::kLevelSelection},
                                                     {words::GameMode::BombDefusal, MMHandler::kLevelSelection},
                                                     {words::GameMode::RobotInvasion, MMHandler::kRobotInvasionLevels},
                                                     {words::GameMode::Survival, MMHandler::kSurvivalLevels}};
    for (auto [mode, screen] : cases) {
        load(words::kPlaySelectionScene);
        // Neither 1 nor 3, the two results expected below, so the map must have been set by
        // SetModeID.
        holder().selectedEnvID = 2;
        // Every screen is closed first, so the one found open was opened by the mode.
        onlyOpen({});
        menu().SetModeID(words::modeNumber(mode));
        EXPECT_EQ(holder().selectedMode, words::modeNumber(mode));
        EXPECT_TRUE(menu().screenOpen(screen)) << "mode " << words::modeNumber(mode);
        // Survival keeps its arena on map 3 once its screen is open.
        EXPECT_EQ(holder().selectedEnvID, mode == words::GameMode::Survival ? 3 : 1);
    }
    load(words::kPlaySelectionScene);
    onlyOpen({});
    menu().SetModeID(words::modeNumber(words::GameMode::TeamMatch));
    EXPECT_TRUE(openScreens().empty()) << "the team match opens nothing by its mode";
}

TEST_F(MenuScenes, ReturningFromATeamMatchOpensItsLevelsOnce) {
    load(words::kTitleMenuScene);
    // Set while the title menu is up and read when the play selection loads. That load also clears
    // it, so the second one opens the mode selection as usual.
    holder().isTDMBack = true;
    load(words::kPlaySelectionScene);
    EXPECT_EQ(openScreens(), std::set<int>{MMHandler::kTeamMatchLevels});
    EXPECT_FALSE(holder().isTDMBack);
    load(words::kPlaySelectionScene);
    EXPECT_EQ(openScreens(), std::set<int>{MMHandler::kModeSelection});
}

TEST_F(MenuScenes, AWatchedVideoPays500OnceAlsoAfterTheMenuIsEnteredAgain) {
    auto& ads = t.world.service<platform::AdService>();
    // Three visits, because a reward listener left over from an earlier one would pay twice: the
    // second visit would then add 1000 instead of 500.
    for (int visit = 0; visit < 3; ++visit) {
        load(words::kTitleMenuScene);
        const int before = prefs().getInt(keys::haveCoins);
        ASSERT_TRUE(tap("BtnWatchVideo"));
        // Gives the video time to end and its reward to reach the store and the counter.
        t.frames(3);
        EXPECT_FALSE(ads.isShowing());
        EXPECT_EQ(prefs().getInt(keys::haveCoins), before + 500) << "visit " << visit;
        EXPECT_EQ(menu().coinsCounter->text, std::to_string(before + 500));
        // Leaving and coming back through the store.
        load(words::kWeaponStoreScene);
    }
}

TEST_F(MenuScenes, TheSoundButtonFollowsTheSavedSetting) {
    prefs().setInt(keys::v1_0, 1);
    // The saved value reads the other way round from its key: 1 is muted and 0 is audible, as the
    // sprites and the sources below show.
    prefs().setInt(keys::isSound, 1);
    load(words::kTitleMenuScene);
    EXPECT_EQ(menu().btnMusic->sprite.name, "soundMuted");
    for (auto* source : t.world.findObjectsOfType<platform::AudioSource>()) EXPECT_TRUE(source->mute);
    ASSERT_TRUE(tap("BtnSound"));
    EXPECT_EQ(prefs().getInt(keys::isSound), 0);
    EXPECT_EQ(menu().btnMusic->sprite.name, "soundOn");
    for (auto* source : t.world.findObjectsOfType<platform::AudioSource>()) EXPECT_FALSE(source->mute);
    ASSERT_TRUE(tap("BtnSound"));
    EXPECT_EQ(prefs().getInt(keys::isSound), 1);
}

TEST_F(MenuScenes, TheChosenFlagIsLargeAndMarked) {
    load(words::kTitleMenuScene);
    // Reads the scale through menu() at each call, so it shows the state after the latest click.
    auto scaleOf = [&](size_t i) { return menu().btnFlags[i]->transform().localScale().x; };
    EXPECT_FLOAT_EQ(scaleOf(0), 1.5f) << "with no saved flag the first one is chosen";
    for (size_t i = 1; i < menu().btnFlags.size(); ++i) EXPECT_FLOAT_EQ(scaleOf(i), 1.075269f);
    // One click has to change two flags: the new one grows and gets its mark, and the old one
    // shrinks and loses it. Buttons, marks and names share one index.
    menu().BtnOnLanguageFlagClick(3);
    EXPECT_FLOAT_EQ(scaleOf(3), 1.5f);
    EXPECT_FLOAT_EQ(scaleOf(0), 1.075269f);
    EXPECT_TRUE(menu().selectedImage[3]->activeSelf());
    EXPECT_FALSE(menu().selectedImage[0]->activeSelf());
    EXPECT_EQ(prefs().getInt(keys::languageID), 3);
    EXPECT_EQ(menu().flagNameT->text, menu().flagsName[3]);
}

TEST_F(MenuScenes, TheTutorialIsASoloLevelWhateverModeWasChosenLastAndItsSceneLoads) {
    load(words::kTitleMenuScene);
    // Leftovers of another mode and level, which the tutorial has to overwrite with solo and level
    // 0.
    holder().selectedMode = words::modeNumber(words::GameMode::Survival);
    holder().selectedLevelID = 5;
    ASSERT_TRUE(tap("BtnTutorial"));
    EXPECT_EQ(holder().selectedMode, words::modeNumber(words::GameMode::Solo));
    EXPECT_EQ(holder().selectedLevelID, 0);
    EXPECT_EQ(platform::prefs().getInt(progress::keys::MMTutorial), 1);
    // The wait ends at its limit of 60 * 30 = 1800, so a tutorial scene that never loads fails the
    // test instead of hanging it.
    EXPECT_TRUE(t.until([&] { return t.world.activeSceneName() == words::kTutorialScene; }, 60 * 30));
}

}  // namespace
