// The team-match manager: counting kills and deaths, team scores with the lead lines and the score
// limit, and the player's death and respawn in a match.
#include <gtest/gtest.h>

#include "../levelplay/LevelFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "scenes/PlayerTemplates.h"
#include "teammatch/DTMManagerScript.h"

namespace teammatch {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

std::vector<PlayerInfo> team(const char* prefix) {
    std::vector<PlayerInfo> out;
    for (int i = 0; i < 4; ++i) out.emplace_back(i, prefix + std::to_string(i), "flag" + std::to_string(i));
    return out;
}

class MatchScores : public ::testing::Test {
protected:
    platform::testing::TestWorld t;
    platform::AudioClips& clips = t.world.service<platform::AudioClips>();
    DTMManagerScript* m = nullptr;
    GameObject* screen = nullptr;

    void SetUp() override {
        GameObject& d = t.object("SoundHandler");
        auto* director = &d.addComponent<audio::SoundHandlerScript>();
        director->bgSource = d.addComponent<platform::AudioSource>();
        director->otherSource = d.addComponent<platform::AudioSource>();
        director->takinLeadVO = clips.add("takingLead", 1.0f);
        director->lostLeadVO = clips.add("lostLead", 1.0f);
        GameObject& o = t.object("DTMManager");
        m = &o.addComponent<DTMManagerScript>();
        m->teamAplayersData = team("A");
        m->teamBplayersData = team("B");
        m->teamAT = t.object("TeamA", &o).addComponent<platform::Text>();
        m->teamBT = t.object("TeamB", &o).addComponent<platform::Text>();
        screen = &t.object("Completion");
        screen->setActive(false);
        m->TDMCompletaionScreen = screen;
    }
    int played(const char* clip) { return t.world.service<platform::Audio>().playCount(clip); }
};

TEST_F(MatchScores, CountersFindTheFirstEntryWithTheId) {
    m->teamAplayersData.push_back(PlayerInfo(1, "again", ""));
    m->IncreamntInTeamADeathsCounter(1);
    m->IncreamntInTeamAKillsCounter(1);
    m->IncreamntInTeamBDeathsCounter(3);
    m->IncreamntInTeamBKillsCounter(7);  // no such entry: nothing
    EXPECT_EQ(m->teamAplayersData[1].playerDeaths, 1);
    EXPECT_EQ(m->teamAplayersData[1].playerKills, 1);
    EXPECT_EQ(m->teamAplayersData[4].playerDeaths, 0);
    EXPECT_EQ(m->teamBplayersData[3].playerDeaths, 1);
    for (const PlayerInfo& p : m->teamBplayersData) EXPECT_EQ(p.playerKills, 0);
}

TEST_F(MatchScores, BreakingATiePlaysALeadLineAndOtherPointsDoNot) {
    m->DoIncrementInTeamAKills();  // 1:0 from 0:0
    EXPECT_EQ(m->teamAT->text, "1");
    t.seconds(2.1);
    EXPECT_EQ(played("takingLead"), 1);
    m->DoIncrementInTeamBKills();  // 1:1
    m->DoIncrementInTeamBKills();  // 1:2, breaking the tie
    t.seconds(2.1);
    EXPECT_EQ(played("lostLead"), 1);
    m->TeamAKills = 4;
    m->TeamBKills = 3;
    m->DoIncrementInTeamAKills();  // 5:3
    t.seconds(2.1);
    EXPECT_EQ(played("takingLead"), 1);
}

TEST_F(MatchScores, TheFortyFifthPointOpensTheCompletionScreenTwoSecondsLater) {
    m->TeamAKills = 43;
    m->DoIncrementInTeamAKills();
    t.seconds(3.0);
    EXPECT_FALSE(screen->activeSelf());
    m->DoIncrementInTeamAKills();
    t.seconds(1.9);
    EXPECT_FALSE(screen->activeSelf());
    t.seconds(0.2);
    EXPECT_TRUE(screen->activeSelf());
    m->DoIncrementInTeamAKills();  // the 46th schedules it again, harmlessly
    t.seconds(2.1);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(m->teamAT->text, "46");
}

// The player of the template in a team-match level, with the manager serving it.
class PlayerInAMatch : public levelplay::testing::LevelFixture {
protected:
    Ref<GameObject> player, hud;
    player::playercontroller* pc = nullptr;
    DTMManagerScript* m = nullptr;
    std::vector<Ref<GameObject>> points;

    void SetUp() override {
        LevelFixture::SetUp();
        scenes::registerPlayerTemplates(t.world);
        director->payerDieSFX = {clips.add("tdmDie", 1.0f)};
        director->letGoTDMVO = {clips.add("letsGoTeam", 1.0f)};
        director->lostLeadVO = clips.add("lostLead", 1.0f);
        play(1, 0);

        GameObject& floor = t.object("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<platform::BoxCollider>().setSize({100, 1, 100});
        player = t.world.instantiate(scenes::kPlayerTemplate, {3, 0, 3}, platform::Quat(1, 0, 0, 0));
        pc = player->getComponent<player::playercontroller>();
        pc->rFire->playerID = 1;
        gm().player = player;
        gm().FPSPlayerData.insert(gm().FPSPlayerData.begin(), player);

        hud = &t.object("TDMHud");
        ui().TDMPlayerUI = {hud};
        ui().touchControlsCanvas = L.touchCanvas;

        GameObject& o = t.object("DTMManager");
        m = &o.addComponent<DTMManagerScript>();
        m->OwnPlayer = player;
        m->teamAplayersData = team("A");
        m->teamBplayersData = team("B");
        for (Vec3 p : {Vec3(20, 0, 0), Vec3(-20, 0, 10)}) {
            GameObject& point = t.object("TeamAPoint");
            point.transform().setPosition(p);
            points.emplace_back(&point);
        }
        m->teamAPos = points;
        m->teamBT = t.object("TeamB", &o).addComponent<platform::Text>();
        // What the match does at its start.
        pc->hitpoints = pc->maxhitpoints = m->playerHealth;
        pc->playerHealthDiveder = m->healthDivider;
        t.seconds(1.0);
        t.world.service<platform::Audio>().clearPlays();
    }
    GameObject* corpse() { return t.world.findWithTag("DeadPlayer"); }
};

TEST_F(PlayerInAMatch, TheFallenPlayerCountsADeathGivesTeamBAPointAndIsBackFiveSecondsLater) {
    pc->Damage(150.0f);  // an explosion, say: no bot is credited
    t.frame();
    EXPECT_TRUE(t.log().contains("TDM Die!"));
    ASSERT_TRUE(player) << "switched off, not destroyed";
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(m->teamAplayersData[1].playerDeaths, 1);
    EXPECT_EQ(m->TeamBKills, 1);
    EXPECT_EQ(m->teamBT->text, "1");
    for (const PlayerInfo& p : m->teamBplayersData) EXPECT_EQ(p.playerKills, 0);
    ASSERT_NE(corpse(), nullptr);
    EXPECT_EQ(corpse()->name(), std::string(scenes::kTDMDeadPlayerTemplate) + "(Clone)");
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(L.touchCanvas->enabled());
    EXPECT_EQ(played("tdmDie"), 1);
    EXPECT_FALSE(t.log().contains("not in the physics world")) << "no move of a switched-off mover";

    t.seconds(4.8);
    EXPECT_FALSE(player->activeSelf());
    t.world.service<platform::Audio>().clearPlays();  // the level's own start lines are over
    t.seconds(0.3);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(corpse(), nullptr);
    EXPECT_FLOAT_EQ(pc->maxhitpoints, 100.0f);
    EXPECT_GE(pc->hitpoints, 100.0f);
    EXPECT_FLOAT_EQ(pc->playerHealthDiveder, 10.0f);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(L.touchCanvas->enabled());
    const Vec3 at = player->transform().position();
    EXPECT_TRUE(glm::length(at - Vec3(20, 0, 0)) < 0.2f || glm::length(at - Vec3(-20, 0, 10)) < 0.2f);
    EXPECT_EQ(played("letsGo") + played("letsGoTeam"), 1);

    // It plays on: stands on the floor and dies again as before.
    t.seconds(0.5);
    EXPECT_TRUE(player->getComponent<platform::CharacterController>()->isGrounded());
    pc->Damage(150.0f);
    t.frame();
    EXPECT_EQ(m->teamAplayersData[1].playerDeaths, 2);
    EXPECT_EQ(m->TeamBKills, 2);
}

}  // namespace
}  // namespace teammatch
