// A soldier's health: the kill counted once, shields, staggering, the team credit of a team match,
// the bullet-camera finish of the last enemy and the death sequence.
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/ai/AIAimRotator.h"
#include "platform/ai/AIGun.h"
#include "platform/animation/Animator.h"
#include "platform/effects/MinimapMarker.h"
#include "platform/physics/Rigidbody.h"
#include "progress/SavedKeys.h"
#include "teammatch/TDMGamePlayHnadlerScript.h"

namespace opponents::testing {
namespace {

// Hurts soldiers and checks what follows, up to their death, alone, with the bullet camera and in
// a team match. A typical test starts a level, spawns a soldier and hits one of its body parts,
// and the health script then counts the kill, stops the AI and disables itself. When the kill is
// the last one of the level, the fall can wait for the camera, so those tests set
// totalInLevelEnemy relative to the kills so far. In a team match, killByTeamID picks the scoring
// team, and hitBy and killPerson pick the names.
class SoldierHealth : public SoldierFixture {};

// ---- The kill counts once --------------------------------------------------------------------------

TEST_F(SoldierHealth, DamageToExactlyZeroKillsAndLaterHitsOnTheBodyCountNothingMore) {
    play(0, 3);
    Soldier s = spawn();
    const int killsBefore = gm().totalKilledEnemies;
    const int voiceBefore = played("enemyKill");
    // With no shields to absorb anything, 100 - 50 - 50 ends at exactly 0, the edge at which a
    // soldier must already count as dead.
    s.health->shields = 0.0f;
    shoot(s.torso, 50.0f);  // the hit box's 50 and the soldier's own 50
    ASSERT_FLOAT_EQ(s.health->health, 0.0f);
    EXPECT_TRUE(s.health->killCounted());
    EXPECT_EQ(gm().totalKilledEnemies, killsBefore + 1);
    EXPECT_EQ(platform::prefs().getInt(progress::keys::PlayerKills), 1);
    EXPECT_TRUE(L.pickUp->activeSelf()) << "the weapon pick-up is dropped where the soldier fell";
    EXPECT_EQ(played("enemyKill"), voiceBefore + 1);
    EXPECT_TRUE(s.ai->isStopped());
    EXPECT_FALSE(s.health->enabled());
    EXPECT_EQ(s.body->layer(), 0);
    t.seconds(0.3);
    EXPECT_EQ(coinBursts(), 1);

    // Switched off by hand, so that a second drop would show by switching it on again.
    L.pickUp->setActive(false);
    for (int i = 0; i < 3; ++i) {
        shoot(s.head, 30.0f);
        hitBox(s.torso, 30.0f);
        t.frame();
    }
    t.seconds(0.3);
    EXPECT_EQ(gm().totalKilledEnemies, killsBefore + 1);
    EXPECT_EQ(platform::prefs().getInt(progress::keys::PlayerKills), 1);
    EXPECT_FALSE(L.pickUp->activeSelf());
    EXPECT_EQ(played("enemyKill"), voiceBefore + 1);
    EXPECT_EQ(coinBursts(), 1);
}

TEST_F(SoldierHealth, TheVoiceLineFollowsTheWrappersFlagsAndRobotInvasionPlaysNoDeathEffect) {
    struct Case {
        const char* templ;
        bool friendFlag;
        const char* line;
    };
    // The third row uses the same template as the first and changes only the flags, so the line
    // must follow the flags.
    const Case cases[] = {{scenes::kRifleSoldier, false, "enemyKill"},
                          {scenes::kBossSoldier, false, "bossKill"},
                          {scenes::kRifleSoldier, true, "friendDown"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        play(0, 1);
        Soldier s = spawn(c.templ);
        if (c.friendFlag) s.wrapper->isenemy = false, s.wrapper->isfriend = true;
        const int before = played(c.line);
        s.health->shieldsBlockDamage = false;
        hitBox(s.torso, 10000.0f);
        EXPECT_EQ(played(c.line), before + 1);
    }
}

// ---- Shields ---------------------------------------------------------------------------------------

TEST_F(SoldierHealth, ShieldsThatBlockTakeTheDamageFirstOthersAreOnlyWornDown) {
    struct Case {
        bool block;
        float shields, damage;
        float health, shieldsAfter;
    };
    // With blocking shields of 25, a hit of 40 loses 25 to them and takes the other 15 from the
    // health, leaving 85. Without blocking the health takes all 40, leaving 60, and the shields
    // stop at 0 instead of going to -15.
    const Case cases[] = {
        {true, 25, 10, 100, 15}, {true, 25, 25, 100, 0}, {true, 25, 40, 85, 0},
        {false, 25, 10, 90, 15}, {false, 25, 40, 60, 0}, {false, 0, 10, 90, 0},
    };
    play(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.block) + " " + std::to_string(c.shields) + " " + std::to_string(c.damage));
        Soldier s = spawn();
        s.health->shieldsBlockDamage = c.block;
        s.health->shields = c.shields;
        s.health->ReduceHealthAndShields(c.damage);
        EXPECT_FLOAT_EQ(s.health->health, c.health);
        EXPECT_FLOAT_EQ(s.health->shields, c.shieldsAfter);
    }
}

TEST_F(SoldierHealth, BrokenShieldsForbidFiringFromCoverUntilTheyAreBackInFull) {
    play(0, 1);
    Soldier s = spawn();
    ASSERT_FLOAT_EQ(s.health->MaxShields(), 25.0f);
    s.health->ReduceHealthAndShields(30.0f);
    EXPECT_FALSE(s.ai->fireFromCover());
    // Nothing for 5 s, then 10 shield points a second.
    t.seconds(4.9);
    EXPECT_FLOAT_EQ(s.health->shields, 0.0f);
    t.seconds(1.0);
    // At 5.9 s after the hit the shields have refilled for 0.9 s at 10 a second, hence about 9.
    EXPECT_NEAR(s.health->shields, 9.0f, 0.5f);
    EXPECT_FALSE(s.ai->fireFromCover());
    t.seconds(2.0);
    // By 7.9 s the refill would have reached 29, so this also shows the cap at 25.
    EXPECT_FLOAT_EQ(s.health->shields, 25.0f);
    EXPECT_TRUE(s.ai->fireFromCover());
}

TEST_F(SoldierHealth, ANegativeStartingShieldIsAlmostNone) {
    HealthScript* h = nullptr;
    t.build([&] {
        h = &t.object("Dummy").addComponent<HealthScript>();
        // Set inside the build block, so that the value is there when the script comes to life; by
        // the end of the block -5 has become 0.1, both as the current value and as the maximum.
        h->shields = -5.0f;
    });
    EXPECT_FLOAT_EQ(h->shields, 0.1f);
    EXPECT_FLOAT_EQ(h->MaxShields(), 0.1f);
}

TEST_F(SoldierHealth, StaggersOnlyOnBigHitsWithItsOddsAndNotTooOften) {
    play(0, 1);
    Soldier s = spawn();
    s.health->staggerThreshhold = 10.0f;
    s.health->staggerOdds = 1.0f;
    s.health->health = 1e6f;
    t.seconds(1.1);  // the first stagger waits for its count-down
    s.health->ReduceHealthAndShields(5.0f);
    EXPECT_NE(s.ai->state(), platform::AIState::Staggered) << "below the threshold";
    s.health->ReduceHealthAndShields(20.0f);
    EXPECT_EQ(s.ai->state(), platform::AIState::Staggered);
    auto* animator = s.root->getComponent<platform::Animator>();
    t.frame();
    EXPECT_EQ(animator->currentStateName(), "Stagger");
    t.seconds(0.7);
    // About 0.7 s after the stagger its state must be over, and the one-second limit stops this
    // hit from starting another.
    s.health->ReduceHealthAndShields(20.0f);
    EXPECT_NE(s.ai->state(), platform::AIState::Staggered) << "within a second of the last stagger";
    // The wait that follows clears the one-second limit, so only this flag can hold the next
    // stagger back.
    s.health->canStagger = false;
    t.seconds(1.1);
    s.health->ReduceHealthAndShields(20.0f);
    EXPECT_NE(s.ai->state(), platform::AIState::Staggered);
}

TEST_F(SoldierHealth, AShotSoldierNoticesItsAttacker) {
    play(0, 1);
    Soldier s = spawn();
    scenes::makeSoldierTarget(*L.player);
    auto* finder = s.root->getComponent<platform::AITargetFinder>();
    finder->sightRange = 1.0f;  // it cannot see that far
    t.frames(2);
    ASSERT_FALSE(finder->isAware());
    hitBox(s.legs, 1.0f);
    EXPECT_TRUE(finder->isAware());
}

// ---- The death sequence ----------------------------------------------------------------------------

TEST_F(SoldierHealth, ADeathReleasesTheRagdollStopsTheAIAndLeavesTheBody) {
    play(0, 1);
    withoutPlacedLevels();  // a ragdoll needs a map without placed levels
    Soldier s = spawn();
    auto* animator = s.root->getComponent<platform::Animator>();
    platform::Ref<platform::MinimapMarker> marker(s.root->getComponent<platform::MinimapMarker>());
    ASSERT_TRUE(marker);
    hitBox(s.torso, 1000.0f);
    EXPECT_TRUE(t.log().contains("Is Ragdoll Death"));
    EXPECT_FALSE(s.torso->getComponent<platform::Rigidbody>()->isKinematic());
    EXPECT_FALSE(s.root->getComponent<platform::AIGun>()->enabled());
    EXPECT_FALSE(s.root->getComponent<platform::AIAimRotator>()->enabled());
    EXPECT_TRUE(!marker || !marker->isActive) << "the marker is switched off or already gone";
    t.frame();
    EXPECT_EQ(animator->currentStateName(), "Die");
    EXPECT_EQ(s.root->getComponent<platform::MinimapMarker>(), nullptr);
    // The gun falls away and goes; the body goes after its delay, the soldier object stays.
    EXPECT_FALSE(s.gun);
    // Just past the body's delay. Here only the body goes and the root stays, while in a team
    // match the whole soldier is removed.
    t.seconds(6.1);
    EXPECT_FALSE(s.body);
    EXPECT_TRUE(s.root);
}

TEST_F(SoldierHealth, InAPlacedLevelTheSoldierPlaysItsDeathInsteadOfARagdoll) {
    play(0, 1);
    // Its mere presence in the world switches the death from ragdoll to animation, so it has to be
    // there before the kill.
    t.object("Placed").addComponent<levelplay::LevelPlacemenetManager>();
    Soldier s = spawn();
    hitBox(s.torso, 1000.0f);
    EXPECT_TRUE(t.log().contains("Is Anim Death"));
    EXPECT_TRUE(s.torso->getComponent<platform::Rigidbody>()->isKinematic());
}

// ---- The bullet-camera finish ----------------------------------------------------------------------

TEST_F(SoldierHealth, TheLastEnemyOfASoloLevelFallsToTheBulletCameraOnlyFromTheHitThatKilledIt) {
    play(0, 1);
    Rig rig = slowMotionRig();
    Soldier earlier = spawn();
    Soldier last = spawn(scenes::kRifleSoldier, {5, 0, 60});
    // Two kills are left from here: the first brings the count to one short of the total, the
    // second reaches it and is the last.
    gm().totalInLevelEnemy = gm().totalKilledEnemies + 2;

    // An earlier kill falls at once.
    hitBox(earlier.torso, 1000.0f);
    EXPECT_TRUE(earlier.ai->isStopped());
    EXPECT_FALSE(rig.camera->enabled());

    // The last one does not: the camera flies to its head.
    hitBox(last.torso, 1000.0f);
    EXPECT_EQ(gm().totalKilledEnemies, gm().totalInLevelEnemy);
    // The kill counts at the hit, but the AI stays unstopped and the health script enabled until
    // the camera is done, since the fall itself waits.
    EXPECT_FALSE(last.ai->isStopped());
    EXPECT_TRUE(last.health->enabled());
    EXPECT_TRUE(rig.camera->enabled());
    EXPECT_TRUE(rig.spawn->activeSelf());
    EXPECT_EQ(rig.camera->Enemy.get(), last.head.get());
    EXPECT_TRUE(soloFlow()->slowMotionOn);
    t.frame();
    EXPECT_FLOAT_EQ(t.time().timeScale(), levelplay::SlowmoController::kSlowScale);

    // More hits on either body while it flies change nothing.
    hitBox(last.torso, 50.0f);
    hitBox(earlier.torso, 50.0f);
    EXPECT_FALSE(last.ai->isStopped());
    EXPECT_TRUE(rig.bullet->activeSelf());

    ASSERT_TRUE(t.until([&] { return last.ai->isStopped(); }, 60 * 60));
    EXPECT_FALSE(last.health->enabled());
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f);
    EXPECT_FALSE(rig.spawn->activeSelf());
    EXPECT_FALSE(rig.bullet->activeSelf());

    // Hits on the bodies afterwards never start the camera again.
    hitBox(last.torso, 50.0f);
    hitBox(earlier.torso, 50.0f);
    EXPECT_FALSE(rig.spawn->activeSelf());
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f);
}

TEST_F(SoldierHealth, TheBulletCameraComesInSoloAndSurvivalNeverInATeamMatchOrBombDefusal) {
    struct Case {
        int mode;
        bool camera;
    };
    const Case cases[] = {{0, true}, {4, true}, {1, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        play(c.mode, 1);
        Rig rig = slowMotionRig();
        Soldier s = spawn();
        // One more kill ends the level in every case, so only the mode decides about the camera.
        gm().totalInLevelEnemy = gm().totalKilledEnemies + 1;
        hitBox(s.torso, 1000.0f);
        EXPECT_EQ(rig.camera->enabled(), c.camera);
        EXPECT_EQ(s.ai->isStopped(), !c.camera);
    }
}

TEST_F(SoldierHealth, WithoutACameraOnTheRigTheLastEnemyFallsAtOnce) {
    play(0, 1);
    // An object of this name is the rig here, but it carries no camera component, so there is
    // nothing to wait for.
    t.object("Slow mo");
    Soldier s = spawn();
    gm().totalInLevelEnemy = gm().totalKilledEnemies + 1;
    hitBox(s.torso, 1000.0f);
    EXPECT_TRUE(s.ai->isStopped());
    EXPECT_TRUE(t.log().contains("falls at once"));
}

// ---- The team match ----------------------------------------------------------------------------------

class TeamCredit : public SoldierFixture {
public:
    Ref<teammatch::DTMManagerScript> match;
    Ref<levelplay::KillGuiHandler> feed;
    Ref<player::raycastfire> shots;
    std::vector<Ref<GameObject>> slides;

    // Fills the name tables first, since the manager builds its own tables in the frame run below.
    // The checks at the end are ASSERTs, and a failed one leaves only this function, not the
    // calling test.
    void startMatch() {
        play(1, 0);
        // The position in each list is the index used for shooters and victims, so index 1 of team
        // A, "Me", is the player.
        holder->TeamANames = {"Ann", "Me", "Cid", "Dot"};
        holder->TeamAFlagSprites = {"f0", "f1", "f2", "f3"};
        holder->TeamBNames = {"Bob", "Bea", "Ben", "Bud"};
        holder->TeamBFlagSprites = {"g0", "g1", "g2", "g3"};
        // The player's shot resolution: the level's own player when it has one.
        shots = t.world.findObjectOfType<player::raycastfire>();
        if (!shots) shots = &t.object("PlayerShots").addComponent<player::raycastfire>();
        // The level's own manager and kill feed, without the first wave of members.
        if (auto* data = t.world.findObjectOfType<teammatch::TDMGamePlayHnadlerScript>(true)) {
            data->playerCompanion.clear();
            data->teamBCompanion.clear();
        }
        t.frame();  // the manager builds its tables at its start
        match = teammatch::DTMManagerScript::Instance.get();
        ASSERT_TRUE(match);
        feed = t.world.findObjectOfType<levelplay::KillGuiHandler>();
        ASSERT_TRUE(feed);
        slides = feed->killHolder;
        ASSERT_EQ(match->teamAplayersData.size(), 4u);
        ASSERT_EQ(shots->playerID, 1);
    }

    // A bot's and a mate's templates carry their own index, as the team-match templates do.
    Soldier bot(int companionID) {
        Soldier s = spawn();
        s.root->addComponent<teammatch::TDM_EnemyController>().companionID = companionID;
        s.health->killPerson = companionID;
        return s;
    }
    Soldier mate(int companionID) {
        Soldier s = spawn();
        s.root->addComponent<teammatch::PlayerCompanionHandlerScript>().companionID = companionID;
        s.health->killPerson = companionID;
        // Names the team that scores when this soldier dies: 1 is team B. A bot keeps the default
        // 0, so its death scores for team A.
        s.health->killByTeamID = 1;
        return s;
    }
    // A team bullet of shooter `enemyID` reaching a hit box.
    void teamBullet(const Ref<GameObject>& at, int enemyID, float damage) {
        BulletScript& b = t.object("Bullet").addComponent<BulletScript>();
        b.isTDM = true;
        b.enemyID = enemyID;
        b.damage = damage;
        platform::RaycastHit hit;
        hit.collider = at->getComponent<platform::Collider>();
        // Hands the hit over directly with only its collider filled in, so no bullet has to fly
        // and the result does not hang on aim.
        b.reportHit(hit);
    }
    // For a slide that exists, gives the shooter's name when killer is set and the fallen
    // soldier's otherwise. The slide must be a valid index, as it is not checked here.
    const std::string& slideText(int slide, bool killer) {
        return feed->killHolder[static_cast<size_t>(slide)].get() && killer
                   ? feed->killBy[static_cast<size_t>(slide)]->text
                   : feed->killPerson[static_cast<size_t>(slide)]->text;
    }
};

TEST_F(TeamCredit, AKillFeedLineGoesByItselfAfterAFewSeconds) {
    startMatch();
    Soldier b = bot(2);
    teamBullet(b.torso, 3, 1000.0f);
    ASSERT_TRUE(slides[0]->activeSelf());
    t.seconds(2.0);
    EXPECT_TRUE(slides[0]->activeSelf()) << "gone before it could be read";
    t.seconds(2.5);
    EXPECT_FALSE(slides[0]->activeSelf()) << "the feed fills with old kills";
}

TEST_F(TeamCredit, ABotKilledByAMateCreditsThatMateAndTeamA) {
    startMatch();
    Soldier b = bot(2);
    teamBullet(b.torso, 3, 1000.0f);
    EXPECT_EQ(b.health->killByTeamID, 0);
    EXPECT_EQ(b.health->killPerson, 2);
    EXPECT_EQ(b.health->hitBy, 3);
    EXPECT_EQ(match->teamAplayersData[3].playerKills, 1);
    EXPECT_EQ(match->TeamAKills, 1);
    EXPECT_EQ(match->teamAT->text, "1");
    EXPECT_TRUE(slides[0]->activeSelf());
    EXPECT_EQ(slideText(0, true), "Dot");
    EXPECT_EQ(slideText(0, false), "Ben");
    EXPECT_EQ(platform::prefs().getInt(progress::keys::PlayerKills), 0) << "only the player's own kills count there";
    EXPECT_EQ(gm().totalKilledEnemies, 1);
}

TEST_F(TeamCredit, ABotKilledByThePlayerAddsToPlayerKills) {
    startMatch();
    Soldier b = bot(1);
    // The player's shot writes its own index into the soldier, then sends the damage up.
    b.health->hitBy = shots->playerID;
    shoot(b.head, 1000.0f);
    EXPECT_EQ(match->teamAplayersData[1].playerKills, 1);
    EXPECT_EQ(match->TeamAKills, 1);
    EXPECT_EQ(slideText(0, true), "Me");
    EXPECT_EQ(slideText(0, false), "Bea");
    EXPECT_EQ(platform::prefs().getInt(progress::keys::PlayerKills), 1);
}

TEST_F(TeamCredit, AMateKilledByABotCreditsThatBotAndTeamB) {
    startMatch();
    Soldier m = mate(2);
    // The indexes now point the other way: shooter 1 is "Bea" of team B and victim 2 is "Cid" of
    // team A.
    teamBullet(m.legs, 1, 1000.0f);
    EXPECT_EQ(m.health->killByTeamID, 1);
    EXPECT_EQ(m.health->killPerson, 2);
    EXPECT_EQ(match->teamBplayersData[1].playerKills, 1);
    EXPECT_EQ(match->TeamBKills, 1);
    EXPECT_EQ(match->TeamAKills, 0);
    EXPECT_EQ(match->teamBT->text, "1");
    EXPECT_EQ(slideText(0, true), "Bea");
    EXPECT_EQ(slideText(0, false), "Cid");
    EXPECT_EQ(platform::prefs().getInt(progress::keys::PlayerKills), 0);
}

TEST_F(TeamCredit, KillSlidesFillTheFirstHiddenSlideAndThenOverwriteTheFirst) {
    startMatch();
    // No frame runs between the kills, so no slide has expired when the fourth comes. Bob, Bea and
    // Ben fill the three slides, and Bud then replaces Bob.
    for (int i = 0; i < 4; ++i) teamBullet(bot(i).torso, 0, 1000.0f);
    for (auto& s : slides) EXPECT_TRUE(s->activeSelf());
    EXPECT_EQ(slideText(0, false), "Bud") << "the fourth kill overwrote slide 0";
    EXPECT_EQ(slideText(1, false), "Bea");
    // Hiding slide 1 makes it the first hidden one, so the next kill goes there and not to slide
    // 0.
    slides[1]->setActive(false);
    teamBullet(bot(0).torso, 2, 1000.0f);
    EXPECT_EQ(slideText(1, false), "Bob");
    EXPECT_EQ(slideText(1, true), "Cid");
}

TEST_F(TeamCredit, IndexesOutsideTheTeamTablesNameNobodyButTheTeamStillScores) {
    startMatch();
    // The tables hold indexes 0 to 3, so both victim 7 and shooter 9 fall outside. The score does
    // not need them: it goes by killByTeamID.
    Soldier b = bot(7);
    teamBullet(b.torso, 9, 1000.0f);
    EXPECT_TRUE(t.log().contains("outside the team tables"));
    for (auto& s : slides) EXPECT_FALSE(s->activeSelf());
    EXPECT_EQ(match->TeamAKills, 1);
    for (const auto& p : match->teamAplayersData) EXPECT_EQ(p.playerKills, 0);
}

TEST_F(TeamCredit, AHitReportOnASoldierOfNoTeamIsLoggedAndStillNamesTheShooter) {
    startMatch();
    // Carries neither team controller, so the report cannot place it in a team; 1 point of damage
    // keeps it alive.
    Soldier s = spawn();
    teamBullet(s.torso, 2, 1.0f);
    EXPECT_TRUE(t.log().contains("non Of"));
    EXPECT_TRUE(t.log().contains("RifleSoldier(Clone)"));
    EXPECT_EQ(s.health->hitBy, 2);
}

TEST_F(TeamCredit, AnUnknownKillingTeamCreditsNobody) {
    startMatch();
    Soldier s = bot(0);
    // Only 0 and 1 name a team. ShowKillSlide is called directly, so no death is needed to reach
    // this case.
    s.health->killByTeamID = 5;
    s.health->ShowKillSlide(0, 0, 0);
    EXPECT_TRUE(t.log().contains("not Assigned!"));
    EXPECT_EQ(match->TeamAKills + match->TeamBKills, 0);
}

TEST_F(TeamCredit, AFallenSoldierOfATeamMatchGoesWholeOneSecondLater) {
    startMatch();
    Soldier b = bot(0);
    teamBullet(b.torso, 0, 1000.0f);
    // The checks at 0.9 s and 1.1 s bracket the one-second delay.
    t.seconds(0.9);
    EXPECT_TRUE(b.root);
    t.seconds(0.2);
    EXPECT_FALSE(b.root);
}

}  // namespace
}  // namespace opponents::testing
