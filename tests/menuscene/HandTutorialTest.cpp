// The menus' hand pointer and the weapon store's first-run step.
#include <gtest/gtest.h>

#include "menus/MenuFixture.h"
#include "menuscene/MMTutorial.h"
#include "progress/SavedKeys.h"
#include "words/SceneNames.h"

namespace {

using menutesting::MenuScenes;
namespace keys = progress::keys;

// Loads menu scenes with a chosen saved stage and looks at which named objects are switched on,
// then taps buttons and reads the stage back from the preferences. shown() searches the world and
// stage() reads the saved key on each call, so a test sees what the last load or tap left behind.
// The store tests work the same way, but there the outcome rests on two things together: the saved
// MMTutorial key and the marker object that the title menu makes.
struct Hands : MenuScenes {
    // Whether the hand of that name is drawn.
    bool shown(const char* hand) {
        bool found = false;
        t.world.forEachObject([&](platform::GameObject& o) {
            // A missing object and one that is switched off both give false. Only the object's own
            // flag counts, not that of its parents.
            if (o.name() == hand && o.activeSelf()) found = true;
        });
        return found;
    }
    int stage() { return prefs().getInt(keys::HandTutorial); }
};

TEST_F(Hands, EachSavedStageHidesTheHandsAlreadyFollowed) {
    struct Case {
        int stage;
        bool start, map, level;
    };
    // The last stage hides the same hands as the map choice: the level hand stays.
    const Case cases[] = {{0, true, true, true}, {1, false, true, true}, {2, false, false, true}, {3, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // The key must be written before the load, as the scene sets up its hands from it. With
        // stage 1 the start hand is gone while the map and level hands still show.
        prefs().setInt(keys::HandTutorial, c.stage);
        load(words::kTitleMenuScene);
        EXPECT_EQ(shown("StartHand"), c.start);
        load(words::kPlaySelectionScene);
        EXPECT_EQ(shown("MapHand"), c.map);
        EXPECT_EQ(shown("LevelHand"), c.level);
    }
}

TEST_F(Hands, TheStartMapAndLevelButtonsMoveTheStageOnAndNeverBack) {
    load(words::kTitleMenuScene);
    ASSERT_TRUE(tap("BtnPlay"));
    EXPECT_EQ(stage(), 1);
    EXPECT_FALSE(shown("StartHand"));
    load(words::kPlaySelectionScene);
    ASSERT_TRUE(tap("BtnSolo"));
    ASSERT_TRUE(tap("BtnMap0"));
    EXPECT_EQ(stage(), 2);
    EXPECT_FALSE(shown("MapHand"));
    ASSERT_TRUE(tap("BtnLevel0"));
    EXPECT_EQ(stage(), 3);
    EXPECT_TRUE(shown("LevelHand"));

    // A player who goes back to the start keeps the stage reached.
    load(words::kTitleMenuScene);
    ASSERT_TRUE(tap("BtnPlay"));
    EXPECT_EQ(stage(), 3);
    load(words::kPlaySelectionScene);
    ASSERT_TRUE(tap("BtnSolo"));
    // Choosing a map moved the stage to 2 the first time; now that 3 is saved, the same step must
    // not pull it back.
    ASSERT_TRUE(tap("BtnMap1"));
    EXPECT_EQ(stage(), 3);
    EXPECT_FALSE(shown("MapHand"));
}

TEST_F(Hands, ThePlayersFirstVisitToTheStoreOffersOnlyTheWayForward) {
    struct Case {
        int mmTutorial;
        bool viaTitleMenu;  // the title menu makes the run's tutorial marker
        bool backShown;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, true, true}, Case{0, false, true}}) {
        SCOPED_TRACE("MMTutorial " + std::to_string(c.mmTutorial) + (c.viaTitleMenu ? " from the title menu" : ""));
        t.world.loadScene(words::kStartUpScene);
        // A marker left by the case before would spoil the third case, which needs a store visit
        // without one.
        if (auto* marker = menuscene::MMTutorial::Instance.get()) t.world.destroy(marker->gameObject());
        t.frame();
        prefs().setInt(keys::MMTutorial, c.mmTutorial);
        if (c.viaTitleMenu) load(words::kTitleMenuScene);
        load(words::kWeaponStoreScene);
        EXPECT_EQ(shown("BtnBack"), c.backShown);
        EXPECT_TRUE(shown("BtnNext"));
    }
}

TEST_F(Hands, PassingTheStoresStepOnceShowsBackOnEveryLaterVisit) {
    load(words::kTitleMenuScene);
    load(words::kWeaponStoreScene);
    ASSERT_FALSE(shown("BtnBack"));
    ASSERT_TRUE(tap("BtnNext"));
    EXPECT_EQ(menuscene::MMTutorial::Instance->sceneID, 1);
    load(words::kTitleMenuScene);
    load(words::kWeaponStoreScene);
    EXPECT_TRUE(shown("BtnBack"));
}

}  // namespace
