// The team-match manager's tables and scores: the tables from the roster, kills and deaths by entry,
// the lead lines and the score limit.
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

// Fixture that sets up the sound director, the roster, the shots, both score labels and a hidden
// completion screen around one manager, then runs a frame so that its tables are filled. Tests set
// the scores directly or call the counters, let time pass where a line or the screen comes late,
// and read the entries, labels, play counts and screen. Several cases share one world within a
// test, so each case first resets what the one before left behind.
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
        // Differs from 1 on purpose, so the check for a scale of 1 shows that the manager reset
        // it.
        t.world.time().setTimeScale(0.3f);
        GameObject& m = t.object("Manager");
        match = &m.addComponent<DTMManagerScript>();
        // Both labels are connected before the first frame, so each test can read a team's score
        // as text.
        match->teamAT = &t.object("ScoreA").addComponent<platform::Text>();
        match->teamBT = &t.object("ScoreB").addComponent<platform::Text>();
        screen = &t.object("Completion");
        screen->setActive(false);
        match->TDMCompletaionScreen = screen;
        t.frame();
    }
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
    EXPECT_EQ(shots->playerID, 1);
    EXPECT_EQ(platform::prefs().getInt(progress::keys::isTDMT), 1);
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f);
    EXPECT_EQ(DTMManagerScript::Instance.get(), match);
}

TEST_F(TeamMatch, CountersFindTheFirstEntryWithTheIdAndUnknownIdsNobody) {
    // A second entry with ID 1 lands at index 4, behind the roster's own at index 1; the lookup
    // has to stop at the first match.
    match->teamAplayersData.push_back(PlayerInfo(1, "again", ""));
    match->IncreamntInTeamADeathsCounter(1);
    match->IncreamntInTeamAKillsCounter(1);
    match->IncreamntInTeamBDeathsCounter(3);
    // 7 and -1 lie on either side of the valid IDs 0 to 3, and neither may credit a kill to an
    // entry.
    match->IncreamntInTeamBKillsCounter(7);
    match->IncreamntInTeamAKillsCounter(-1);
    EXPECT_EQ(match->teamAplayersData[1].playerDeaths, 1);
    EXPECT_EQ(match->teamAplayersData[1].playerKills, 1);
    EXPECT_EQ(match->teamAplayersData[4].playerDeaths, 0);
    EXPECT_EQ(match->teamBplayersData[3].playerDeaths, 1);
    // Summed over both teams, so a kill credited to a wrong entry or side would show; only the one
    // for ID 1 counts.
    int kills = 0;
    for (const PlayerInfo& p : match->teamAplayersData) kills += p.playerKills;
    for (const PlayerInfo& p : match->teamBplayersData) kills += p.playerKills;
    EXPECT_EQ(kills, 1);
}

TEST_F(TeamMatch, OnlyAPointThatBreaksATiePlaysALeadLine) {
    // The scores a and b are those before the point, and teamA tells which side scores it.
    struct Case {
        int a, b;
        bool teamA;
        const char* line;  // null: none
    };
    // From 0:0, 3:3 and 7:7 the point breaks a tie, and the scoring side picks the line. 4:3 to
    // 5:3 only widens a lead and 2:3 to 3:3 only levels, so both stay silent.
    for (const Case& c : {Case{0, 0, true, "takingLead"}, Case{0, 0, false, "losingLead"}, Case{4, 3, true, nullptr},
                          Case{3, 3, false, "losingLead"}, Case{2, 3, true, nullptr}, Case{7, 7, true, "takingLead"}}) {
        SCOPED_TRACE(std::to_string(c.a) + ":" + std::to_string(c.b) + (c.teamA ? " A" : " B"));
        // The cases share one world, so without this the counts of earlier cases would add up and
        // the checks for 1 or 0 would fail.
        t.world.service<platform::Audio>().clearPlays();
        match->TeamAKills = c.a;
        match->TeamBKills = c.b;
        c.teamA ? match->DoIncrementInTeamAKills() : match->DoIncrementInTeamBKills();
        EXPECT_EQ(c.teamA ? match->teamAT->text : match->teamBT->text, std::to_string((c.teamA ? c.a : c.b) + 1));
        // Long enough for a delayed line to be counted in its own case and not in the next one.
        t.seconds(2.5);
        // The null test comes first because building a std::string from a null pointer is
        // undefined; a null line expects 0 plays of both clips.
        EXPECT_EQ(played("takingLead"), c.line && std::string(c.line) == "takingLead" ? 1 : 0);
        EXPECT_EQ(played("losingLead"), c.line && std::string(c.line) == "losingLead" ? 1 : 0);
    }
}

TEST_F(TeamMatch, The45thPointShowsTheCompletionScreenTwoSecondsLaterAndThe46thAgainHarmlessly) {
    for (bool teamA : {true, false}) {
        SCOPED_TRACE(teamA ? "team A" : "team B");
        // Team A's pass ends with the screen active, so it has to be hidden again before team B's
        // pass.
        screen->setActive(false);
        // Both scores are reset, because the first pass leaves team A at 46, already over the
        // limit.
        match->TeamAKills = match->TeamBKills = 43;
        auto point = [&] { teamA ? match->DoIncrementInTeamAKills() : match->DoIncrementInTeamBKills(); };
        point();  // the 44th
        // Waits longer than the two-second delay, so a screen set off one point too early would be
        // seen here.
        t.seconds(3.0);
        EXPECT_FALSE(screen->activeSelf());
        point();  // the 45th
        // The screen must still be hidden at 1.9 s and shown at 2.1 s after the 45th point.
        t.seconds(1.9);
        EXPECT_FALSE(screen->activeSelf());
        t.seconds(0.2);
        EXPECT_TRUE(screen->activeSelf());
        point();
        // Lets the delay of the 46th point run out too, with the screen already showing.
        t.seconds(2.1);
        EXPECT_TRUE(screen->activeSelf());
        // Three points from 43 make 46, so the label goes on counting past the limit.
        EXPECT_EQ(teamA ? match->teamAT->text : match->teamBT->text, "46");
    }
}

}  // namespace
}  // namespace teammatch
