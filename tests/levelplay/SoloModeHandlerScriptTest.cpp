// The solo-style mission flow: quotas and bombs, the waves near the player, survival spawning, the
// boss with its one-time cutscene, and the victory and rank sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "LevelFixture.h"
#include "levelplay/EnemySpawningPointDetector.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {
namespace {

class SoloFlow : public LevelFixture {
protected:
    // The tolerance absorbs float rounding; an object placed at a point still counts as being
    // there after its transforms have been combined.
    bool at(GameObject* o, Vec3 p) { return glm::distance(o->transform().position(), p) < 1e-4f; }
    bool atAnyOf(GameObject* o, const std::vector<Vec3>& ps) {
        return std::any_of(ps.begin(), ps.end(), [&](Vec3 p) { return at(o, p); });
    }
    // The map's spawning points within the detector's reach of the player now.
    std::vector<Vec3> spawningPointsNearThePlayer() {
        // Radius and player position are read at the moment of the call, so a test has to ask
        // before either changes if it wants the points a coming wave will use.
        const float reach = L.player->getComponent<EnemySpawningPointDetector>()->radius;
        std::vector<Vec3> ps;
        for (platform::Transform* c : L.spawnPoints->transform().children())
            if (glm::distance(c->position(), L.player->transform().position()) <= reach) ps.push_back(c->position());
        return ps;
    }
    std::vector<Vec3> childPositions(const Ref<GameObject>& holder) {
        std::vector<Vec3> ps;
        for (platform::Transform* c : holder->transform().children()) ps.push_back(c->position());
        return ps;
    }
    // The shots of the map's boss cutscene: the first child of its tagged object.
    Ref<GameObject> mapBossCutscene() {
        GameObject* cutscene = t.world.findWithTag("bossCutscene");
        // Null when the scene has no tagged object, so callers can tell that case apart. A tagged
        // object is expected to have at least one child.
        return cutscene ? &cutscene->transform().child(0)->gameObject() : nullptr;
    }
    Ref<GameObject> addHelicopter() {
        GameObject& heli = t.object("Heli");
        heli.setTag("helicopter");
        return &heli;
    }
    std::vector<Vec3> fallbackPoints(SoloModeHandlerScript& f) {
        std::vector<Vec3> ps;
        for (platform::Transform* c : f.SSpawnHolder->transform().children()) ps.push_back(c->position());
        return ps;
    }
    // Bombs per place name.
    std::map<std::string, int> bombsByPlace() {
        std::map<std::string, int> n;
        // The key is the name of the bomb's parent, and a new entry starts at zero. Places without
        // a bomb do not appear at all, so the size of the map is the number of places in use.
        for (GameObject* b : copies("Bomb")) n[b->transform().parent()->gameObject().name()] += 1;
        return n;
    }
};

TEST_F(SoloFlow, QuotaGrowsWithTheLevelAndSurvivalHasItsOwn) {
    struct Case {
        int mode, level;
        int lowest, highest;
    };
    // For mode 0 the first three rows follow half the level plus 4 or 5: level 10 gives 9 or 10.
    // At level 44 that would be 26 or 27, but the row expects the fixed span 25 to 29, and level
    // 80 has the same. Survival has a single value per level.
    const Case cases[] = {{0, 0, 4, 5}, {0, 10, 9, 10}, {0, 40, 24, 25}, {0, 44, 25, 29}, {0, 80, 25, 29},
                          {4, 0, 39, 39}, {4, 2, 49, 49}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
        std::set<int> seen;
        // The quota is drawn at random, so the level is started many times and both ends of the
        // span must turn up. With five equally likely values, a given end is missed in 40 draws
        // about once in 7500 runs.
        for (int i = 0; i < 40; ++i) {
            if (c.mode == 4) {
                startSurvival(c.level);
                seen.insert(survival().onHoldEnemies);
                EXPECT_EQ(gm().totalInLevelEnemy, survival().onHoldEnemies);
            } else {
                play(c.mode, c.level);
                seen.insert(flow().enemiesInSelectedLevel);
                EXPECT_EQ(flow().onHoldEnemies, flow().enemiesInSelectedLevel);
            }
        }
        // The set is sorted, so its first and last elements are the smallest and largest quota
        // seen.
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
    }
}

TEST_F(SoloFlow, WithoutAMenuHolderTheFlowPlaysLevelOneWithoutBombs) {
    playWithoutHolder();
    flow().gameObject().setActive(true);
    EXPECT_EQ(flow().selectedLevelCount, 1);
    // The same span as mode 0, level 0 in the quota table.
    EXPECT_GE(flow().enemiesInSelectedLevel, 4);
    EXPECT_LE(flow().enemiesInSelectedLevel, 5);
    EXPECT_FALSE(L.bombPlaces->activeSelf());
    EXPECT_TRUE(copies("Bomb").empty());
}

TEST_F(SoloFlow, BombCountsByLevelAndOnlyInBombDefusal) {
    struct Case {
        int mode, level;
        int lowest, highest;  // 0, 0: no bombs and the places are put away
    };
    // One bomb more for every three levels: level 3 gives 3 / 3 + 1 = 2 and level 17 gives 5 + 1 =
    // 6. From level 18 the number is drawn from 6 and 7 instead of growing further. The last two
    // rows are other modes.
    const Case cases[] = {{3, 0, 1, 1}, {3, 3, 2, 2}, {3, 17, 6, 6}, {3, 18, 6, 7}, {3, 30, 6, 7}, {0, 9, 0, 0}, {2, 9, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
        std::set<int> seen;
        for (int i = 0; i < 30; ++i) {
            play(c.mode, c.level);
            const int placed = static_cast<int>(copies("Bomb").size());
            seen.insert(placed);
            // In modes without bombs the flow's own counter is not checked, just that no bomb was
            // placed.
            if (c.highest > 0) {
                EXPECT_EQ(flow().bombInSelectedLevel, placed);
            }
            EXPECT_EQ(L.bombPlaces->activeSelf(), c.highest > 0);
        }
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
    }
}

TEST_F(SoloFlow, BombPlacesAreNeverUsedTwiceAndTheLastFreeOneOnlyWhenAlone) {
    for (int i = 0; i < 40; ++i) {
        play(3, 9);  // four bombs on eight places
        auto byPlace = bombsByPlace();
        EXPECT_EQ(byPlace.size(), 4u);
        for (auto& [place, n] : byPlace) EXPECT_EQ(n, 1) << place;
        // Last in child order, which is the order that decides which place is kept back.
        const std::string lastPlace = L.bombPlaces->transform().child(L.bombPlaces->transform().childCount() - 1)->gameObject().name();
        EXPECT_EQ(byPlace.count(lastPlace), 0u) << "the last free place is never picked while others are free";
        // spawnPs holds the places still free: eight less the four that were used.
        EXPECT_EQ(flow().spawnPs.size(), 4u);
        for (GameObject* b : copies("Bomb")) EXPECT_EQ(b->transform().localPosition(), Vec3(0.0f));
        // Only a place with a bomb becomes defusable.
        for (platform::Transform* place : L.bombPlaces->transform().children())
            EXPECT_EQ(place->gameObject().getComponent<platform::SphereCollider>()->enabled(),
                      byPlace.count(place->gameObject().name()) == 1)
                << place->gameObject().name();
    }
    // Three bombs on a map left with three places: each place gets one.
    play(3, 6);
    // Starting the level has already placed three bombs. They are removed and the places cut down
    // while the flow is inactive, so that activating it again runs the placement on the smaller
    // map.
    flow().gameObject().setActive(false);
    for (GameObject* b : copies("Bomb")) t.world.destroy(*b);
    // Keeps the first three places and records one bomb for each, so the same map serves as the
    // expected result below.
    std::map<std::string, int> left;
    for (platform::Transform* place : L.bombPlaces->transform().children()) {
        if (left.size() < 3)
            left[place->gameObject().name()] = 1;
        else
            place->gameObject().setActive(false);
    }
    flow().gameObject().setActive(true);
    EXPECT_EQ(bombsByPlace(), left);
    // With three bombs for three places even the last one has to be taken, which the eight-place
    // case above never allows.
    EXPECT_TRUE(flow().spawnPs.empty());
}

TEST_F(SoloFlow, TheBombPlantingShowsAtAPlaceLeftWithoutABomb) {
    for (int i = 0; i < 10; ++i) {
        play(3, 9);
        t.seconds(0.35);
        ASSERT_TRUE(L.bombAnim->activeSelf());
        bool atFreePlace = false;
        // The place is random, so the planting is compared with all the free places and must match
        // one of them.
        for (auto& p : flow().spawnPs) atFreePlace = atFreePlace || at(L.bombAnim.get(), p->transform().position());
        EXPECT_TRUE(atFreePlace);
    }
}

TEST_F(SoloFlow, ThePlayerStartsAtOneOfTheStartPoints) {
    std::set<std::string> startsUsed;
    for (int i = 0; i < 20; ++i) {
        play(0, 0);
        const std::vector<Vec3> starts = childPositions(L.playerStarts);
        ASSERT_TRUE(atAnyOf(L.player.get(), starts));
        for (platform::Transform* s : L.playerStarts->transform().children())
            if (at(L.player.get(), s->position())) startsUsed.insert(s->gameObject().name());
    }
    // Names are collected, so this holds only while the start points have different names.
    EXPECT_EQ(startsUsed.size(), static_cast<size_t>(L.playerStarts->transform().childCount())) << "any of them";
}

TEST_F(SoloFlow, SoloWavesOfTwoComeWhenTheAliveCountReachesZero) {
    play(0, 0);
    // Replaces the random quota before the first wave. Five is odd on purpose: waves of two leave
    // a single enemy for the last one. The total is changed along with it because the goal is
    // measured against that.
    flow().onHoldEnemies = 5;
    gm().totalInLevelEnemy = 5;
    t.seconds(5.9);
    EXPECT_TRUE(copies("Enemy").empty());
    // Taken before the wave appears, while the player stands where the flow will look for points.
    const std::vector<Vec3> near = spawningPointsNearThePlayer();
    ASSERT_FALSE(near.empty());
    // If the whole map lay within reach, the check for nearness would pass wherever the enemies
    // came.
    ASSERT_LT(near.size(), static_cast<size_t>(L.spawnPoints->transform().childCount()));
    t.seconds(0.2);
    EXPECT_EQ(copies("Enemy").size(), 2u) << "the first wave, six seconds in";
    // Two are standing but the count is one, so a single kill brings it to zero and calls the next
    // wave while the other still fights.
    EXPECT_EQ(flow().aliveEnemies, 1);
    for (GameObject* e : copies("Enemy")) EXPECT_TRUE(atAnyOf(e, near)) << "at a point near the player";

    kill(1);
    // Fallen enemies are still counted among the copies, so these numbers are spawns so far: 2, 4,
    // 4, 5.
    EXPECT_EQ(copies("Enemy").size(), 4u);
    kill(1);
    EXPECT_EQ(copies("Enemy").size(), 4u) << "one still stands";
    kill(1);
    EXPECT_EQ(copies("Enemy").size(), 5u) << "the fifth comes alone";
    EXPECT_TRUE(flow().allEnemiesSpawned);
    EXPECT_EQ(flow().onHoldEnemies, 0);
    kill(1);
    EXPECT_EQ(copies("Enemy").size(), 5u);
    EXPECT_FALSE(gm().goalMet());
    kill(1);
    EXPECT_TRUE(gm().goalMet());
}

TEST_F(SoloFlow, WithNoSpawningPointNearThePlayerTheFallbackPointsAreUsed) {
    play(0, 0);
    // No spawning point can lie within a reach of zero unless the player stands exactly on it, so
    // the flow has to turn to its own holder.
    L.player->getComponent<EnemySpawningPointDetector>()->radius = 0.0f;
    t.seconds(6.1);
    ASSERT_EQ(copies("Enemy").size(), 2u);
    for (GameObject* e : copies("Enemy")) EXPECT_TRUE(atAnyOf(e, fallbackPoints(flow())));
}

TEST_F(SoloFlow, SurvivalStartsWithThreeDelayedSpawnsAndReplacesEachDeath) {
    startSurvival(0);
    t.seconds(9.9);
    EXPECT_TRUE(copies("Enemy").empty());
    t.seconds(0.2);
    EXPECT_EQ(copies("Enemy").size(), 3u) << "three enemies ten seconds in";
    EXPECT_EQ(survival().aliveEnemies, 3);
    // The quota of 39 for this level less the three just spawned.
    EXPECT_EQ(survival().onHoldEnemies, 36);

    kill(1);
    // The two waits, 3.9 and 0.2 seconds, close in on the four-second delay from both sides.
    t.seconds(3.9);
    EXPECT_EQ(copies("Enemy").size(), 3u);
    t.seconds(0.2);
    EXPECT_EQ(copies("Enemy").size(), 4u) << "one replacement four seconds after the death";

    // A delayed spawn looks at the alive count again when it comes.
    kill(1);
    // Raised by hand while the replacement is still pending. When its four seconds are up it finds
    // three alive and must not add a fourth.
    survival().aliveEnemies = 3;
    t.seconds(4.2);
    EXPECT_EQ(copies("Enemy").size(), 4u);
}

TEST_F(SoloFlow, SurvivalStopsSpawningWhenAtMostTwoKillsRemain) {
    startSurvival(0);
    t.seconds(10.1);
    // The next kill makes it total less two, 37 of 39, which is the point where spawning ends. The
    // wait after it is longer than the replacement delay, so a spawn still coming would be seen.
    gm().totalKilledEnemies = gm().totalInLevelEnemy - 3;
    kill(1);
    EXPECT_TRUE(survival().allEnemiesSpawned);
    t.seconds(4.2);
    EXPECT_EQ(copies("Enemy").size(), 3u);
}

TEST_F(SoloFlow, SurvivalPrefersPointsFarFromThePlayerAndManagesWithout) {
    struct Case {
        const char* what;
        bool withFarPoint;
        bool playerGone;
    };
    // A far point must be used when there is one. When all are near, or there is no player to
    // measure from, every point is allowed.
    const Case cases[] = {{"a far point", true, false}, {"all points near", false, false}, {"no player", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startSurvival(0);
        std::vector<Ref<GameObject>> points;
        std::vector<Vec3> allowed;
        // The map's points well within 50 m of the player, and one far outside.
        for (platform::Transform* p : L.spawnPoints->transform().children()) {
            // Five metres inside the 50 m limit, so no point sits close enough to the edge to be
            // taken for a far one.
            if (glm::distance(p->position(), L.player->transform().position()) > 45.0f) continue;
            points.emplace_back(&p->gameObject());
            allowed.push_back(p->position());
        }
        ASSERT_FALSE(points.empty());
        if (c.withFarPoint) {
            GameObject& far = t.object("FarPoint");
            far.transform().setPosition(Vec3(80, 0, 0));
            points.emplace_back(&far);
            if (c.playerGone)
                allowed.push_back(Vec3(80, 0, 0));
            else
                allowed = {Vec3(80, 0, 0)};
        }
        // Set before the first spawns at ten seconds, so the enemies choose from this list alone.
        survival().EnemiesSpawnPoints = points;
        t.seconds(7.0);
        // Removed seven seconds in, between the start of the level and the spawns, which then have
        // no player to measure from.
        if (c.playerGone) t.world.destroy(*L.player);
        t.seconds(3.1);
        ASSERT_EQ(copies("Enemy").size(), 3u);
        for (GameObject* e : copies("Enemy")) EXPECT_TRUE(atAnyOf(e, allowed));
    }
}

TEST_F(SoloFlow, TheDirectorUsesTheSoloReloadLineWhileAFlowRuns) {
    director->reloadVO = {clips.add("reload0", 0.5f), clips.add("reload1", 0.5f), clips.add("reload2", 0.5f)};
    play(1, 0);  // a team match has no solo flow
    for (int i = 0; i < 30; ++i) director->TriggerReloadVO();
    EXPECT_GT(played("reload1") + played("reload2"), 0);
    // Without this the plays of the team match would be mixed with the solo ones, and the exact
    // count of 30 below would mean nothing.
    t.world.service<platform::Audio>().clearPlays();
    play(0, 0);
    for (int i = 0; i < 30; ++i) director->TriggerReloadVO();
    // Every one of the 30 triggers must use the first line; a random choice would almost surely
    // pick another at some point.
    EXPECT_EQ(played("reload0"), 30);
}

// ---- The solo boss ---------------------------------------------------------------------------------

TEST_F(SoloFlow, TheBossCutscenePlaysOncePerInstallationThenTheBossComesAfterOneSecond) {
    play(0, 5);
    Ref<GameObject> shots = mapBossCutscene();
    // With the total lowered to one, a single kill finishes the ordinary enemies and calls for the
    // boss, long before the first wave is due.
    gm().totalInLevelEnemy = 1;
    kill(1);
    EXPECT_TRUE(shots->activeSelf()) << "the cutscene plays";
    EXPECT_FALSE(L.playerCanvas->enabled());
    EXPECT_FALSE(L.touchCanvas->enabled());
    // Already saved while the cutscene is running, so leaving the level in the middle does not
    // bring it back next time.
    EXPECT_EQ(platform::prefs().getInt(progress::keys::BossCutscene), 1);
    EXPECT_FALSE(L.mainCamera->activeSelf()) << "the shots take the view";
    // Nothing at 14.9 seconds and the boss by 15.1: it waits for the cutscene's fifteen seconds.
    t.seconds(14.9);
    EXPECT_TRUE(copies("Enemy5").empty());
    t.seconds(0.2);
    ASSERT_EQ(copies("Enemy5").size(), 1u);
    EXPECT_TRUE(at(copies("Enemy5")[0], flow().transform().position()));
    EXPECT_FALSE(shots->activeSelf()) << "the controls return";
    EXPECT_TRUE(L.playerCanvas->enabled());
    EXPECT_TRUE(L.touchCanvas->enabled());
    EXPECT_TRUE(L.mainCamera->activeSelf());

    play(0, 5);
    // Looked up afresh, since the level was started again and the earlier reference belongs to the
    // previous one.
    shots = mapBossCutscene();
    gm().totalInLevelEnemy = 1;
    kill(1);
    EXPECT_FALSE(shots->activeSelf());
    EXPECT_TRUE(L.playerCanvas->enabled());
    t.seconds(0.9);
    EXPECT_TRUE(copies("Enemy5").empty());
    t.seconds(0.2);
    EXPECT_EQ(copies("Enemy5").size(), 1u) << "no cutscene the second time";
    EXPECT_TRUE(atAnyOf(copies("Enemy5")[0], fallbackPoints(flow())))
        << "before the first wave there are no points near the player";
}

TEST_F(SoloFlow, WithoutTheCutsceneObjectTheBossStillComesAfterOneSecond) {
    play(0, 5);
    // A scene without a boss cutscene.
    t.world.destroy(*t.world.findWithTag("bossCutscene"));
    t.frame();
    ASSERT_EQ(t.world.findWithTag("bossCutscene"), nullptr);
    gm().totalInLevelEnemy = 1;
    kill(1);
    t.seconds(0.9);
    EXPECT_TRUE(copies("Enemy5").empty());
    t.seconds(0.2);
    EXPECT_EQ(copies("Enemy5").size(), 1u) << "a level with no cutscene can still be won";
    // The flag is set even though there was nothing to show.
    EXPECT_EQ(platform::prefs().getInt(progress::keys::BossCutscene), 1);
}

// ---- End sequences ---------------------------------------------------------------------------------

TEST_F(SoloFlow, TheVictorySequenceSilencesTheLevelAndOpensMissionComplete) {
    struct Case {
        bool slowMotion;
        // Seconds from the call to the victory banner; slow motion puts it off by 1.4.
        double bannerAt;
    };
    for (const Case& c : {Case{false, 1.0}, Case{true, 2.4}}) {
        SCOPED_TRACE(c.slowMotion ? "slow motion" : "normal");
        play(0, 0);
        Ref<GameObject> helicopter = addHelicopter();
        flow().slowMotionOn = c.slowMotion;
        // Left slowed, as after a slow-motion kill. The sequence has to restore normal time at
        // once, or its waits would be stretched.
        t.world.time().setTimeScale(0.15f);
        flow().ShowMissionCompleteScreen();
        EXPECT_EQ(t.world.time().timeScale(), 1.0f);
        EXPECT_TRUE(L.ambience->mute);
        EXPECT_FALSE(L.ambience->enabled());
        EXPECT_FALSE(helicopter->activeSelf());
        const double start = now();
        ASSERT_TRUE(t.until([&] { return ui().victoryScreen->activeSelf(); }, 600));
        EXPECT_NEAR(now() - start, c.bannerAt, 1.5 / 60.0);
        ASSERT_TRUE(t.until([&] { return screenOpen(1); }, 1200));
        // Counted from the same start: 1.0 + 5.5 = 6.5 seconds normally and 7.9 after slow motion.
        // The tolerance is a frame wider than for the banner because more waits add up.
        EXPECT_NEAR(now() - start, c.bannerAt + 1.0 + 4.5, 2.5 / 60.0);
    }
}

TEST_F(SoloFlow, TheRankDecidesBetweenVictoryAndFailure) {
    struct Case {
        int rank;
        int screen;
    };
    // Ranks 15 and 16 lie on either side of the limit between victory, screen 1, and failure,
    // screen 2; 1 and 30 check values well away from it.
    for (const Case& c : {Case{15, 1}, Case{16, 2}, Case{1, 1}, Case{30, 2}}) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        startSurvival(0);
        // The rank is the total plus one less the kills, solved here for the kills. With 39
        // enemies, rank 15 needs 25 kills and rank 1 needs all 39.
        gm().totalKilledEnemies = gm().totalInLevelEnemy + 1 - c.rank;
        survival().ShowMissionCompleteScreen();  // survival ends in the rank sequence
        t.seconds(2.05);
        EXPECT_TRUE(ui().rankScreen->activeSelf());
        EXPECT_EQ(L.rankLevel->text, std::to_string(c.rank));
        ASSERT_TRUE(t.until([&] { return screenOpen(1) || screenOpen(2); }, 1200));
        EXPECT_TRUE(screenOpen(c.screen));
    }
}

TEST_F(SoloFlow, TheMatchClockHandsASurvivalLevelToTheRankSequence) {
    startSurvival(0);
    // The match clock of a survival scene; the first map's gameplay objects have none.
    GameObject& match = t.object("MatchClock");
    Ref<teammatch::TDMTimeHandlerScript> matchClock = &match.addComponent<teammatch::TDMTimeHandlerScript>();
    matchClock->timerText = &t.object("MatchTime", &match).addComponent<Text>();
    t.frame();
    // Set after a frame has run, so start-up work in the clock cannot replace it. One second is
    // left, and the wait of 1.1 passes its end.
    matchClock->time = 1.0f;
    gm().totalKilledEnemies = 30;
    t.seconds(1.1);
    EXPECT_TRUE(matchClock->timesUp);
    t.seconds(2.0);
    EXPECT_TRUE(ui().rankScreen->activeSelf());
    // 39 + 1 - 30 kills.
    EXPECT_EQ(L.rankLevel->text, "10");
}

}  // namespace
}  // namespace levelplay::testing
