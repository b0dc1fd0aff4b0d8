// The team-match roster screen of the play selection menu: the draws, the player's row, the reveals
// in real time, the count-down and the one start of the match.
#include <gtest/gtest.h>

#include <set>

#include "../menus/MenuFixture.h"
#include "menus/MMHandler.h"
#include "scenes/TeamMatchRoster.h"
#include "teammatch/TDMPlayersHandlerScript.h"
#include "words/SceneNames.h"

namespace {

using teammatch::TDMPlayersHandlerScript;

// Opens the roster screen inside the loaded play selection scene and reads its state as time
// advances. The fixture stores the player's name and looks the script up even while its object is
// inactive; open() then activates that object, which draws both teams and starts the reveals and
// the count-down. The names and flags shown also go to the state holder, and either the Start
// button or the count-down loads the map.
class Roster : public menutesting::MenuScenes {
public:
    TDMPlayersHandlerScript* roster = nullptr;
    platform::GameObject* screen = nullptr;

    void SetUp() override {
        MenuScenes::SetUp();
        load(words::kPlaySelectionScene);
        prefs().setString("PlayerName", "Me");
        roster = t.world.findObjectOfType<TDMPlayersHandlerScript>(true);
        ASSERT_TRUE(roster);
        screen = &roster->gameObject();
    }
    // The team-match level screen's button for the first level, as a player taps it.
    void open() {
        holder().selectedMode = 1;
        screen->setActive(true);
    }
    int visibleRows(const std::vector<platform::Ref<platform::GameObject>>& rows) {
        int n = 0;
        for (const auto& r : rows) n += r->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(Roster, FourAndFourFromThePoolWithThePlayerInTeamAsSecondRow) {
    open();
    ASSERT_EQ(roster->TeamAPlayers.size(), 4u);
    ASSERT_EQ(roster->TeamBPlayers.size(), 4u);
    const auto& me = roster->TeamAPlayers[1];
    EXPECT_EQ(me.playerName, "Me");
    EXPECT_EQ(me.playerID, 56);
    EXPECT_EQ(me.playerKills, 0);
    EXPECT_EQ(me.playerDeaths, 0);
    EXPECT_EQ(me.playerFlagSprite, roster->flages[0]) << "no stored flag: the first";
    std::set<std::string> pool;
    for (const auto& b : roster->BOTS) pool.insert(b.playerName);
    // Row 1 is skipped because it holds the player, whose name need not be in the bot pool.
    for (size_t i : {0u, 2u, 3u}) EXPECT_TRUE(pool.count(roster->TeamAPlayers[i].playerName));
    for (const auto& b : roster->TeamBPlayers) EXPECT_TRUE(pool.count(b.playerName));
}

TEST_F(Roster, AOneBotPoolFillsEverySeatAndAFlagOutsideTheListIsNone) {
    // One bot has to fill seven seats, three in team A and four in team B, so the draw must allow
    // repeats.
    roster->BOTS.resize(1);
    prefs().setInt("SelectedFlagID", 99);
    open();
    for (size_t i : {0u, 2u, 3u}) EXPECT_EQ(roster->TeamAPlayers[i].playerName, roster->BOTS[0].playerName);
    for (const auto& b : roster->TeamBPlayers) EXPECT_EQ(b.playerName, roster->BOTS[0].playerName);
    EXPECT_EQ(roster->TeamAPlayers[1].playerFlagSprite, "");
}

TEST_F(Roster, RowsAppearInRealTimeAndTheHolderGetsFourNamesPerTeamOnce) {
    t.world.time().setTimeScale(0.5f);  // the count-down is in game time, the reveals are not
    open();
    struct Step {
        double at;
        int a, b;
        bool start;
    };
    double now = 0.0;
    // Each step advances only by the difference from the last, for example 0.75 - 0.65 = 0.1 s.
    // Start already shows at 2.5 s, while team A's fourth row is still hidden.
    for (const Step& s : {Step{0.65, 0, 1, false}, Step{0.75, 1, 1, false}, Step{1.45, 2, 2, false},
                          Step{2.35, 3, 3, false}, Step{2.5, 3, 4, true}, Step{2.9, 4, 4, true}}) {
        t.seconds(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(visibleRows(roster->teamAPlayerDataHolder), s.a);
        EXPECT_EQ(visibleRows(roster->teamBPlayerDataHolder), s.b);
        EXPECT_EQ(roster->btnStart->activeSelf(), s.start);
    }
    EXPECT_EQ(holder().TeamANames.size(), 4u);
    EXPECT_EQ(holder().TeamBFlagSprites.size(), 4u);
    EXPECT_EQ(holder().TeamANames[1], "Me");
    EXPECT_EQ(roster->teamAPlayersName[1]->text, "Me");
    screen->setActive(false);
    open();
    // Three seconds is past the last reveal, so names added to the old lists would show as eight.
    t.seconds(3.0);
    EXPECT_EQ(holder().TeamANames.size(), 4u) << "a second opening starts from empty lists";
}

TEST_F(Roster, TheCountDownShowsFiveToOneAndStartsTheMatchAtSixSecondsOnce) {
    open();
    t.seconds(1.05);
    EXPECT_EQ(roster->countDown->text, "5 Sec.");
    t.seconds(4.0);
    EXPECT_EQ(roster->countDown->text, "1 Sec.");
    EXPECT_EQ(t.world.activeSceneName(), words::kPlaySelectionScene);
    roster->BtnStartOnClick();  // Start, then the count-down's own end: one load
    // Counted after the click, whose load is still pending here. The next 1.5 s run from 5.05 to
    // 6.55 s, past the count-down's end, so a second load would show in the total.
    const uint64_t loads = t.world.sceneLoadCount();
    t.seconds(1.5);
    EXPECT_EQ(t.world.activeSceneName(), words::kMap1Scene);
    EXPECT_EQ(t.world.sceneLoadCount(), loads + 1);
}

TEST_F(Roster, StartDoesNothingBeforeBothTeamsAreComplete) {
    open();
    // At 1.3 s neither team has more than two rows, so the click must be ignored; the 0.5 s after
    // it leaves time for a wrong load to show.
    t.seconds(1.3);
    roster->BtnStartOnClick();
    t.seconds(0.5);
    EXPECT_EQ(t.world.activeSceneName(), words::kPlaySelectionScene);
}

}  // namespace
