// The first-run defaults of the saved progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/services/PreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "progress/GameplayStatistic.h"
#include "progress/SavedKeys.h"

using namespace platform;
using platform::testing::TestWorld;
using progress::GameplayStatistic;

namespace {

// Checks what the statistic component writes into the preference store when it is enabled. The
// store's onWrite hook appends each written key to order, so a test can check the sequence as well
// as the values. addStatistic puts an inactive panel and the component into the world, and the
// test then reads the store and the panel. A test that wants a used store has to write the v1_0
// marker before it calls addStatistic, because without isCleared that marker decides whether first
// values are written at all.
struct FirstRun : ::testing::Test {
    TestWorld t;
    PreferenceStore& store = t.world.service<PreferenceStore>();
    GameObject* panel = nullptr;
    std::vector<std::string> order;
    void SetUp() override {
        store.onWrite = [this](std::string_view k) { order.emplace_back(k); };
    }

    GameplayStatistic& addStatistic(bool isCleared = false) {
        GameplayStatistic* g = nullptr;
        // The fields are set after addComponent, so the build block has to hold enabling back
        // until the lambda returns. Otherwise the component would act before it knew isCleared and
        // the panel.
        t.build([&] {
            panel = &t.object("DailyRewardPanel");
            panel->setActive(false);
            g = &t.object("Statistic").addComponent<GameplayStatistic>();
            g->isCleared = isCleared;
            g->dailyRewardPanel = panel;
        });
        return *g;
    }
};

TEST_F(FirstRun, WritesEveryFirstValueAndTheMarkerLast) {
    addStatistic();
    namespace keys = progress::keys;
    struct Key { std::string key; int value; };
    for (const Key& k : {Key{keys::totalKills, 0}, {keys::EquipWeapon, 17}, {keys::GrenadeCounter, 3},
                         {keys::Pistol_1, 1}, {keys::Carbin, 1}, {keys::QK, 0}, {keys::RPG, 0},
                         {keys::LMSRank(10), 0}, {keys::robotInvasionLadder(3), 0}, {keys::MMTutorial, 0},
                         {keys::v1_0, 1}})
        EXPECT_EQ(store.getInt(k.key), k.value) << k.key;
    EXPECT_FLOAT_EQ(store.getFloat(progress::keys::sensitivity), 3.0f);
    EXPECT_TRUE(store.hasKey(progress::keys::robotInvasionLadder(0)));
    EXPECT_FALSE(store.hasKey(progress::keys::bombDefusalLadder(0))) << "bomb-defusal ladders have no first-run value";
    EXPECT_FALSE(store.hasKey(progress::keys::HandTutorial));
    EXPECT_TRUE(panel->activeSelf()) << "the daily reward greets a new player";
    // This counts writes, not distinct keys, so a key written twice would also change it. The
    // ASSERT protects the size() - 2 index below, which is order[55] here.
    ASSERT_EQ(order.size(), 57u);  // 56 first values, then the marker
    EXPECT_EQ(order.front(), progress::keys::totalKills);
    // The marker has to come last: a first run broken off before it leaves the store looking new,
    // so the next start writes the whole set again.
    EXPECT_EQ(order.back(), progress::keys::v1_0);
    EXPECT_EQ(order[order.size() - 2], progress::keys::MMTutorial);
}

TEST_F(FirstRun, PlayerNameIsPoliceAndThreeToFiveDigitsInRange) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        TestWorld w(seed);
        w.object("s").addComponent<GameplayStatistic>();
        std::string name = w.world.service<PreferenceStore>().getString(progress::keys::PlayerName);
        // "Police" has 6 letters. The min keeps substr from throwing on a shorter name, which then
        // fails the check below with its text shown.
        const std::string digits = name.substr(std::min<size_t>(name.size(), 6));
        ASSERT_TRUE(name.rfind("Police", 0) == 0 && digits.size() >= 3 && digits.size() <= 5 &&
                    digits.find_first_not_of("0123456789") == std::string::npos)
            << name;
        int number = std::stoi(name.substr(6));
        EXPECT_GE(number, 456);
        EXPECT_LE(number, 79844);
    }
}

TEST_F(FirstRun, AnInitialisedStoreIsNeverOverwrittenEvenWithKeysMissing) {
    store.setInt(progress::keys::v1_0, 1);
    store.setInt(progress::keys::haveCoins, 1234);
    addStatistic();
    EXPECT_EQ(store.getInt(progress::keys::haveCoins), 1234);
    // The first-run value would be 17, so reading 0 shows that the marker alone stops the filling,
    // without a look at single keys.
    EXPECT_EQ(store.getInt(progress::keys::EquipWeapon), 0) << "a missing key reads 0, no default is filled in";
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(FirstRun, IsClearedStartsOverAtEveryEnabling) {
    store.setInt(progress::keys::v1_0, 1);
    store.setInt(progress::keys::haveCoins, 999);
    store.setInt(progress::keys::QK, 1);
    GameplayStatistic& g = addStatistic(true);
    EXPECT_EQ(store.getInt(progress::keys::haveCoins), 0);
    EXPECT_EQ(store.getInt(progress::keys::QK), 0);
    EXPECT_TRUE(panel->activeSelf());
    store.setInt(progress::keys::haveCoins, 50);
    // The panel is hidden again and the coins are set to 50, so that the checks below can pass
    // only through the second enabling.
    panel->setActive(false);
    g.setEnabled(false);
    g.setEnabled(true);
    EXPECT_EQ(store.getInt(progress::keys::haveCoins), 0);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
