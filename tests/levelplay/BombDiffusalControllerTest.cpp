// The bomb places of a bomb-defusal level on the first map: defusing by standing in a bomb's volume,
// the bar starting again after leaving, the counter, and the sites cleared when the level completes.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "levelplay/BombDiffusalController.h"
#include "platform/effects/MinimapMarker.h"

namespace levelplay::testing {
namespace {

class BombSites : public LevelFixture {
protected:
    // The places where a bomb was planted, in hierarchy order.
    std::vector<GameObject*> plantedPlaces() {
        std::vector<GameObject*> out;
        for (GameObject* b : copies("Bomb")) out.push_back(&b->transform().parent()->gameObject());
        return out;
    }
    platform::Image& bar(GameObject& place) {
        return *place.transform().find("BombProgress/Frame/Filler")->gameObject().getComponent<platform::Image>();
    }
    GameObject& display(GameObject& place) { return place.transform().find("BombProgress")->gameObject(); }
    void standIn(GameObject& place) {
        gm().ResetPlayerFPSPosition(&place.transform());
        t.frames(2);
    }
    void walkAway() {
        gm().ResetPlayerFPSPosition(L.playerStarts->transform().child(0));
        t.frames(2);
    }
};

TEST_F(BombSites, TwentySecondsInsideDefuseTheBombAndLeavingStartsTheBarAgain) {
    play(3, 0);
    std::vector<GameObject*> places = plantedPlaces();
    ASSERT_EQ(places.size(), 1u);
    GameObject& place = *places[0];
    ASSERT_TRUE(place.getComponent<BombDiffusalController>());

    standIn(place);
    EXPECT_TRUE(display(place).activeSelf());
    t.seconds(10.0);
    EXPECT_NEAR(bar(place).fillAmount(), 0.5f, 0.02f);
    walkAway();
    EXPECT_FALSE(display(place).activeSelf());
    t.seconds(5.0);
    EXPECT_NEAR(bar(place).fillAmount(), 0.5f, 0.02f) << "the bar waits while nobody defuses";

    standIn(place);
    EXPECT_LT(bar(place).fillAmount(), 0.01f) << "every entry starts the bar again";
    t.seconds(19.0);
    EXPECT_TRUE(place.activeSelf());
    EXPECT_EQ(gm().totalBombDiffused, 0);
    t.seconds(1.5);

    // The last bomb is defused, but enemies are left: the counter moves and the level goes on.
    EXPECT_EQ(gm().totalBombDiffused, 1);
    EXPECT_EQ(L.bombCounter->text, "1/1");
    EXPECT_EQ(played("bombDefused0") + played("bombDefused1"), 1);
    EXPECT_FALSE(place.activeSelf());
    EXPECT_FALSE(place.getComponent<platform::SphereCollider>()->enabled());
    EXPECT_EQ(place.getComponentInChildren<platform::MinimapMarker>(true), nullptr) << "the bomb's marker is gone";
    EXPECT_FALSE(gm().goalMet());
    EXPECT_TRUE(gm().gameover);
    t.seconds(25.0);
    EXPECT_EQ(gm().totalBombDiffused, 1) << "a defused site never counts again";
}

TEST_F(BombSites, ACompletedLevelClearsEverySiteStillStandingOnTheNextFrame) {
    play(3, 9);
    gm().LevelsToGetGun.clear();  // level 9 gives a reward; this is about the plain completion
    std::vector<GameObject*> places = plantedPlaces();
    ASSERT_EQ(places.size(), 4u);
    standIn(*places[0]);
    kill(gm().totalInLevelEnemy);
    for (int i = 0; i < 4; ++i) defuse();
    ASSERT_FALSE(gm().gameover);
    t.frame();
    for (GameObject* place : places) {
        EXPECT_FALSE(place->activeSelf()) << place->name();
        EXPECT_FALSE(place->getComponent<platform::SphereCollider>()->enabled());
    }
    EXPECT_FALSE(display(*places[0]).activeSelf());
    EXPECT_EQ(gm().totalBombDiffused, 4);
}

}  // namespace
}  // namespace levelplay::testing
