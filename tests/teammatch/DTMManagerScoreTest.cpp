// The team-match manager's tables and scores: the tables from the roster, kills by entry, the score
// limit and the lead lines.
#include <gtest/gtest.h>

#include "audio/SoundHandlerScript.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "player/raycastfire.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "teammatch/DTMManagerScript.h"

namespace teammatch {
namespace {

using platform::GameObject;

// Fixture for a whole match in a small world: a sound director with two named clips, a roster of
// four names and flags a side, the player's shots and a hidden completion screen. One frame then
// runs, after which the manager's tables are filled. Tests score through the manager and read back
// its entries, the play counts and the screen. The score labels stay unset here, so points are
// also scored without them.
class TeamMatch : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    progress::MMStatsHolder* holder = nullptr;
    DTMManagerScript* match = nullptr;
    player::raycastfire* shots = nullptr;
    GameObject* screen = nullptr;

    void SetUp() override {
        GameObject& d = t.object("SoundHandler");
        auto& director = d.addComponent<audio::SoundHandlerScript>();
        director.otherSource = &d.addComponent<platform::AudioSource>();
        auto& clips = t.world.service<platform::AudioClips>();
        director.takinLeadVO = clips.add("takingLead", 1.0f);
        director.lostLeadVO = clips.add("losingLead", 1.0f);
        holder = &t.object("Holder").addComponent<progress::MMStatsHolder>();
        holder->TeamANames = {"Ann", "Me", "Cid", "Dot"};
        holder->TeamAFlagSprites = {"f0", "f1", "f2", "f3"};
        holder->TeamBNames = {"Bob", "Bea", "Ben", "Bud"};
        holder->TeamBFlagSprites = {"g0", "g1", "g2", "g3"};
        shots = &t.object("Shots").addComponent<player::raycastfire>();
        // Any scale but 1 would do: the first test expects the manager to have put it back to 1.
        t.world.time().setTimeScale(0.3f);
        GameObject& m = t.object("Manager");
        match = &m.addComponent<DTMManagerScript>();
        screen = &t.object("Completion");
        // Hidden from the start, so finding it active later means the score limit was reached.
        screen->setActive(false);
        match->TDMCompletaionScreen = screen;
        t.frame();
    }
    // Counts add up over a test, since nothing here clears them.
    int played(const char* clip) { return t.world.service<platform::Audio>().playCount(clip); }
};

TEST_F(TeamMatch, TheTablesComeFromTheRosterAndThePlayerIsEntryOneOfTeamA) {
    ASSERT_EQ(match->teamAplayersData.size(), 4u);
    ASSERT_EQ(match->teamBplayersData.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(match->teamAplayersData[static_cast<size_t>(i)].playerID, i);
        EXPECT_EQ(match->teamBplayersData[static_cast<size_t>(i)].playerKills, 0);
    }
    EXPECT_EQ(match->teamAplayersData[1].playerName, "Me");
    EXPECT_EQ(match->teamBplayersData[3].playerFlagSprite, "g3");
    // The shots carry the same number as the entry of "Me", so the player's kills can be credited
    // by ID.
    EXPECT_EQ(shots->playerID, 1);
    EXPECT_EQ(platform::prefs().getInt(progress::keys::isTDMT), 1);
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f);
    EXPECT_EQ(DTMManagerScript::Instance.get(), match);
}

TEST_F(TeamMatch, KillsGoToTheEntryWithThatIDAndUnknownIDsToNobody) {
    match->IncreamntInTeamAKillsCounter(2);
    match->IncreamntInTeamBKillsCounter(0);
    match->IncreamntInTeamBKillsCounter(0);
    // IDs run from 0 to 3, so 9 matches no entry and team A's total stays at the 1 from ID 2.
    match->IncreamntInTeamAKillsCounter(9);
    EXPECT_EQ(match->teamAplayersData[2].playerKills, 1);
    EXPECT_EQ(match->teamBplayersData[0].playerKills, 2);
    int total = 0;
    for (const auto& p : match->teamAplayersData) total += p.playerKills;
    EXPECT_EQ(total, 1);
}

TEST_F(TeamMatch, AKillThatBreaksATieTakesOrLosesTheLead) {
    match->DoIncrementInTeamAKills();  // 1:0
    t.seconds(2.5);
    EXPECT_EQ(played("takingLead"), 1);
    match->DoIncrementInTeamBKills();  // 1:1, no tie broken
    match->DoIncrementInTeamBKills();  // 1:2, B breaks the tie
    t.seconds(2.5);
    EXPECT_EQ(played("losingLead"), 1);
    EXPECT_EQ(played("takingLead"), 1);
    // Set directly to a lead already held: going from 4:3 to 5:3 breaks no tie, so the sum of both
    // counts stays at 2.
    match->TeamAKills = 4;
    match->TeamBKills = 3;
    match->DoIncrementInTeamAKills();  // 5:3 from 4:3
    t.seconds(2.5);
    EXPECT_EQ(played("takingLead") + played("losingLead"), 2);
}

TEST_F(TeamMatch, The45thKillShowsTheCompletionScreenTwoSecondsLater) {
    match->TeamAKills = 44;
    match->DoIncrementInTeamAKills();
    EXPECT_EQ(match->TeamAKills, 45);
    // 1.9 s and then 0.2 s more make 2.1 s, which brackets the two-second delay from both sides.
    t.seconds(1.9);
    EXPECT_FALSE(screen->activeSelf());
    t.seconds(0.2);
    EXPECT_TRUE(screen->activeSelf());
    match->DoIncrementInTeamAKills();  // the 46th: the same screen again, harmless
    t.seconds(2.1);
    EXPECT_TRUE(screen->activeSelf());

    // Team B likewise, with its score on its label.
    auto& label = t.object("ScoreB").addComponent<platform::Text>();
    // Connected only after the manager has started, so the label has to be looked up when the
    // point is scored.
    match->teamBT = &label;
    // 43 becomes 44, one short of the limit, so only the label is checked.
    match->TeamBKills = 43;
    match->DoIncrementInTeamBKills();
    EXPECT_EQ(label.text, "44");
}

}  // namespace
}  // namespace teammatch
