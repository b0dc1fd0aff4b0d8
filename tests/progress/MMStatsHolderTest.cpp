// The state holder: one for the run, and its coin count-up.
#include <gtest/gtest.h>

#include "audio/SoundHandlerScript.h"
#include "platform/audio/Audio.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "platform/testing/TestWorld.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"

using namespace platform;
using platform::testing::TestWorld;
using progress::MMStatsHolder;

namespace {

// The menu scene: a holder, a sound director with a coin sound, and a coin label.
void buildMenu(World& w) {
    // Drives the state holder through scene changes and through the routines that count coins on a
    // label. Loading "MM" runs buildMenu, which makes the holder, the sound source and the label;
    // loading "Level" replaces them with a scene that has none of these. The holder is reached
    // through its static Instance and outlives the scene it was built in, so a count started in
    // the menu can go on after the menu has gone.
    GameObject& director = w.createObject("SoundHandler");
    auto& sources = director.addComponent<AudioSource>();
    auto& shs = director.addComponent<audio::SoundHandlerScript>();
    shs.otherSource = sources;
    shs.coinSFX = w.service<AudioClips>().add("coin", 0.1f);
    GameObject& holder = w.createObject("MMStatsHolder");
    holder.addComponent<MMStatsHolder>();
    w.createObject("CoinLabel").addComponent<Text>().text = "0";
}

struct Holder : ::testing::Test {
    TestWorld t;
    void SetUp() override {
        // Static instances outlive a test's world, so both are cleared before the first load.
        // Otherwise the new menu's holder would meet an entry left by the test before.
        MMStatsHolder::Instance.clear();
        audio::SoundHandlerScript::Insatnce.clear();
        t.world.registerScene("MM", buildMenu);
        t.world.registerScene("Level", [](World& w) { w.createObject("LevelThing"); });
        t.world.loadScene("MM");
    }
    MMStatsHolder& holder() { return *MMStatsHolder::Instance.get(); }
    // Valid only while the menu is loaded, since the label is looked up by name and the result is
    // dereferenced unchecked.
    Text& label() { return *t.world.find("CoinLabel")->getComponent<Text>(); }
    int coinSounds() { return t.world.service<Audio>().playCount("coin"); }
};

TEST_F(Holder, SurvivesAReloadOfTheMenuWithItsChoices) {
    MMStatsHolder* first = &holder();
    first->selectedMode = 3;
    first->selectedEnvID = 2;
    first->selectedLevelID = 7;
    t.world.loadScene("Level");
    t.world.loadScene("MM");
    // The reload builds a second holder, and this frame lets its removal take effect before the
    // holders are counted.
    t.frame();
    EXPECT_EQ(MMStatsHolder::Instance.get(), first);
    EXPECT_EQ(t.world.findObjectsOfType<MMStatsHolder>().size(), 1u) << "the second copy removed itself";
    EXPECT_EQ(first->selectedMode, 3);
    EXPECT_EQ(first->selectedEnvID, 2);
    EXPECT_EQ(first->selectedLevelID, 7);
}

TEST_F(Holder, CountUpPaysAtOnceThenStepsTheLabelInRealTime) {
    struct Case { int amount; int step; int steps; int labelEnd; };
    // The step is a tenth of the amount, rounded down but at least 1, and steps are taken until
    // the amount is reached. For 155 the step is 15: ten steps give 150, so an eleventh is needed
    // and the label ends at 165, past the sum really paid. For 7 the tenth is 0, so it takes 7
    // steps of 1.
    for (Case c : {Case{1000, 100, 10, 1000}, {155, 15, 11, 165}, {7, 1, 7, 7}, {0, 0, 0, 0}}) {
        SCOPED_TRACE(c.amount);
        prefs().setInt(progress::keys::haveCoins, 20);
        label().text = "0";
        int soundsBefore = coinSounds();
        t.time().setTimeScale(Time::kPauseScale);  // the count runs during pause
        holder().startRoutine(holder().AddTotalCoins(c.amount, Ref<Text>(label())));
        EXPECT_EQ(prefs().getInt(progress::keys::haveCoins), 20 + c.amount) << "the balance is final before any animation";
        if (c.steps > 0) {
            t.seconds(0.05);
            EXPECT_EQ(label().text, std::to_string(c.step));
        }
        // A step takes 0.05 s, and the extra 0.2 s would let a surplus step show up in the label
        // or the sound count.
        t.seconds(0.05 * c.steps + 0.2);
        EXPECT_EQ(label().text, std::to_string(c.labelEnd));
        EXPECT_EQ(coinSounds() - soundsBefore, c.steps);
        EXPECT_EQ(prefs().getInt(progress::keys::haveCoins), 20 + c.amount);
        t.time().setTimeScale(1.0f);
    }
}

TEST_F(Holder, LeavingTheSceneMidCountKeepsTheBalanceAndTheSounds) {
    prefs().setInt(progress::keys::haveCoins, 0);
    holder().startRoutine(holder().AddTotalCoins(1000, Ref<Text>(label())));
    // A count of 1000 takes ten steps, about 0.5 s, so the scene changes while most of them are
    // still to come.
    t.seconds(0.1);
    t.world.loadScene("Level");
    t.seconds(1.0);
    EXPECT_EQ(prefs().getInt(progress::keys::haveCoins), 1000);
    EXPECT_EQ(coinSounds(), 10);
}

TEST_F(Holder, ALabelThatIsNotAWholeNumberIsLeftAlone) {
    // A lenient parse would stop at the comma, read 1 and overwrite the label with a wrong sum.
    // The steps still run, so the ten sounds are heard and the coins are paid.
    label().text = "1,000";
    holder().startRoutine(holder().AddTotalCoins(100, Ref<Text>(label())));
    t.seconds(1.0);
    EXPECT_EQ(label().text, "1,000");
    EXPECT_EQ(coinSounds(), 10);
    EXPECT_EQ(prefs().getInt(progress::keys::haveCoins), 100);
}

TEST_F(Holder, CountDownChangesOnlyTheLabel) {
    prefs().setInt(progress::keys::haveCoins, 500);
    label().text = "500";
    holder().ReductAmountM(200, Ref<Text>(label()));
    t.seconds(1.0);
    EXPECT_EQ(label().text, "300");
    // Unlike the count-up, this routine leaves the store alone, so showing a price going down does
    // not charge it.
    EXPECT_EQ(prefs().getInt(progress::keys::haveCoins), 500);
}

}  // namespace
