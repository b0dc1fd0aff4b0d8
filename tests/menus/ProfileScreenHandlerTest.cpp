// The profile screen of the title menu: avatar, name and lifetime statistics.
#include <gtest/gtest.h>

#include <algorithm>

#include "menus/MenuFixture.h"
#include "menus/PlayerStatistic.h"
#include "menus/ProfileScreenHandler.h"
#include "platform/ui/InputField.h"
#include "progress/SavedKeys.h"
#include "words/SceneNames.h"

namespace {

using menus::MMHandler;
using menus::ProfileScreenHandler;
using menutesting::MenuScenes;
namespace keys = progress::keys;

// Loads the title menu for each test and drives the profile screen through the menu's own open and
// back clicks. Statistics are read when the screen opens, an avatar is saved at the click, and a
// name is saved at closing, so the tests depend on the order of open, change, close and reload.
// Loading the scene again stands for a later visit, where only saved values survive.
struct Profile : MenuScenes {
    void SetUp() override {
        MenuScenes::SetUp();
        load(words::kTitleMenuScene);
    }
    // Looked up at each call, because load() replaces the scene and a reference kept from before
    // would point to the old screen.
    ProfileScreenHandler& profile() { return *t.world.findObjectOfType<ProfileScreenHandler>(true); }
    platform::InputField& field() { return *profile().playerNameIF; }
    void open() { menu().OnProfileClick(); }
    void close() { menu().OnBtnBackClick(); }
    std::string statistic(const char* name) { return t.world.find(std::string("MMCanvas/ProfilePanel/") + name)->getComponent<platform::Text>()->text; }
    bool marked(int avatar) { return profile().isSelectedPlayerIcon[static_cast<size_t>(avatar)]->activeSelf(); }
};

TEST_F(Profile, ANewPlayerSeesTheFirstRunNameTheFirstAvatarAndNoKills) {
    open();
    const std::string name = prefs().getString(keys::PlayerName);
    // The prefix "Police" has six letters. Limiting the start to the length of the name keeps
    // substr from throwing on a shorter one, so a wrong name fails the check below with its text
    // printed.
    const std::string digits = name.substr(std::min<size_t>(name.size(), 6));
    // Accepts names such as Police4821, where the digits are "4821"; their number may be three to
    // five, as the value differs between runs.
    EXPECT_TRUE(name.starts_with("Police") && digits.size() >= 3 && digits.size() <= 5 &&
                std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << name;
    EXPECT_EQ(profile().PlayerNameTag->text, name);
    EXPECT_EQ(field().text(), name);
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(statistic("Kills"), "0");
    EXPECT_EQ(statistic("Headshots"), "0");
    EXPECT_EQ(statistic("Rank"), "1");
}

// The shown rank is playerRank / 10 + 1 in whole numbers: 9 gives 1, 10 gives 2, and both 25 and
// 29 give 3.
TEST_F(Profile, TheRankIsTenLevelsARank) {
    for (const auto& [playerRank, shown] : {std::pair{0, "1"}, {9, "1"}, {10, "2"}, {25, "3"}, {29, "3"}}) {
        prefs().setInt(keys::playerRank, playerRank);
        prefs().setInt(keys::totalKills, 41);
        prefs().setInt(keys::totalHeadshots, 7);
        open();
        EXPECT_EQ(statistic("Rank"), shown) << "playerRank " << playerRank;
        EXPECT_EQ(statistic("Kills"), "41");
        EXPECT_EQ(statistic("Headshots"), "7");
        // Closing lets the next round open the screen anew, which is when it reads the changed
        // values.
        close();
    }
}

TEST_F(Profile, AnAvatarIsSavedAtTheClickAndShownOnTheMenu) {
    open();
    ASSERT_TRUE(tap("BtnAvatar2"));
    EXPECT_EQ(prefs().getInt(keys::playerIconID), 2);
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(0));
    EXPECT_EQ(menu().playerProfileIcon->sprite.name, "playerIcon_2");
    close();
    // A fresh scene has no memory of the tap, so the mark on avatar 2 can only come from the saved
    // playerIconID.
    load(words::kTitleMenuScene);
    open();
    EXPECT_TRUE(marked(2)) << "kept for the next visit";
}

TEST_F(Profile, TheNameIsSavedWhenTheScreenClosesAnEmptyOneToo) {
    open();
    field().setText("Rookie");
    EXPECT_EQ(profile().IFLengthCounter->text, "6/20");
    // rfind with position 0 tests only the start of the string, so 0 means the saved name still
    // begins with "Police".
    EXPECT_EQ(prefs().getString(keys::PlayerName).rfind("Police", 0), 0u) << "not before the screen closes";
    close();
    EXPECT_EQ(prefs().getString(keys::PlayerName), "Rookie");
    load(words::kTitleMenuScene);
    EXPECT_EQ(menu().playerNameTag->text, "Rookie") << "the top bar shows it from the next opening of the menu";

    open();
    field().setText("");
    EXPECT_EQ(profile().IFLengthCounter->text, "6/20") << "an empty field leaves the counter";
    close();
    EXPECT_EQ(prefs().getString(keys::PlayerName), "");
    EXPECT_EQ(profile().PlayerNameTag->text, "");
}

// plainText() gives what a player would read. Were the tags interpreted, it would return "Boss"
// instead of the full typed string.
TEST_F(Profile, ATypedNameIsShownAsPlainTextNeverAsMarkup) {
    open();
    field().setText("<b>Boss</b>");
    close();
    EXPECT_EQ(prefs().getString(keys::PlayerName), "<b>Boss</b>");
    EXPECT_EQ(profile().PlayerNameTag->plainText(), "<b>Boss</b>");
    load(words::kTitleMenuScene);
    EXPECT_EQ(menu().playerNameTag->plainText(), "<b>Boss</b>") << "the top bar too";
}

}  // namespace
