// The voice-over and effects director: one per run, its once-only lines and its music rules.
#include <gtest/gtest.h>

#include "audio/SoundHandlerScript.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "progress/SavedKeys.h"

using namespace platform;
using platform::testing::TestWorld;
using audio::SoundHandlerScript;

namespace {

// Tests load "Menu" to get a director with its clips, and "Level", which has only a listener, to
// see what the director carries into another scene. Its state is read through the static instance
// and through the audio service's play history.
struct Director : ::testing::Test {
    TestWorld t;
    AudioClips& clips = t.world.service<AudioClips>();

    void SetUp() override {
        // The instance is static and outlives each test's world, so it is emptied before a scene
        // can build a new director.
        SoundHandlerScript::Insatnce.clear();
        t.world.registerScene("Menu", [this](World& w) { build(w); });
        t.world.registerScene("Level", [](World& w) { w.createObject("Listener").addComponent<AudioListener>(); });
    }
    void build(World& w) {
        w.createObject("Listener").addComponent<AudioListener>();
        GameObject& o = w.createObject("SoundHandler");
        auto& bg = o.addComponent<AudioSource>();
        auto& other = o.addComponent<AudioSource>();
        auto& d = o.addComponent<SoundHandlerScript>();
        d.bgSource = bg;
        d.otherSource = other;
        d.friendHitVO = {clips.add("friend0", 1.5f), clips.add("friend1", 1.5f)};
        d.lowHealthVO = clips.add("lowHealth", 1.0f);
        // The index is what callers pass: 0 plays remain5 and 1 plays remain10.
        d.survivalEnemiesRemaining = {clips.add("remain5", 1.0f), clips.add("remain10", 1.0f)};
        // Six tracks are given, two more than level music may choose from, so a pick of level4 or
        // level5 would show up.
        for (int i = 0; i < 6; ++i) d.gameplayBG.push_back(clips.add("level" + std::to_string(i), 60.0f));
        d.atStart = {clips.add("start", 1.0f)};
        d.missionCompleteFailedClips = {clips.add("win", 3.0f), clips.add("loss", 3.0f)};
    }
    // Valid only once "Menu" has been loaded, as no other scene here builds a director.
    SoundHandlerScript& director() { return *SoundHandlerScript::Insatnce.get(); }
    Audio& audio() { return t.world.service<Audio>(); }
    // Counts by the start of the clip's name, so "friend" covers friend0 and friend1 whichever was
    // picked.
    int played(std::string_view prefix) {
        int n = 0;
        for (auto& p : audio().plays())
            if (p.clip.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

TEST_F(Director, OneDirectorForTheRun) {
    t.world.loadScene("Menu");
    SoundHandlerScript* first = &director();
    t.world.loadScene("Level");
    // The second visit builds another SoundHandler object. After one more frame the first director
    // must still be the instance and the extra one must be gone.
    t.world.loadScene("Menu");
    t.frame();
    EXPECT_EQ(&director(), first);
    EXPECT_EQ(t.world.findObjectsOfType<SoundHandlerScript>().size(), 1u);
}

// The clips last 1.5 s: the hit at 1.0 s falls inside the first complaint and is dropped, the one
// at 1.6 s is heard.
TEST_F(Director, TwoFriendlyHitsWithinOneClipPlayOneComplaint) {
    t.world.loadScene("Menu");
    director().TriggerOnFriendHitVO();
    t.seconds(1.0);
    director().TriggerOnFriendHitVO();
    EXPECT_EQ(played("friend"), 1);
    t.seconds(0.6);
    director().TriggerOnFriendHitVO();
    EXPECT_EQ(played("friend"), 2) << "free again once the clip's length has passed";
}

TEST_F(Director, LowHealthWarningPlaysOncePerRunAcrossLevels) {
    t.world.loadScene("Menu");
    director().TriggerAtLowHealthVO();
    // "Level" builds no director, so this call reaches the one from "Menu", which still remembers
    // that the warning was given.
    t.world.loadScene("Level");
    director().TriggerAtLowHealthVO();
    director().TriggerAtLowHealthVO();
    EXPECT_EQ(played("lowHealth"), 1);
}

// The calls come at 0, 2.9 and 3.1 s, and the first and last are heard. The refused call must not
// restart the three seconds, or the last would be refused as well.
TEST_F(Director, StartLinePlaysAtMostOnceEveryThreeSeconds) {
    t.world.loadScene("Menu");
    director().TriggerAtStartVO();
    t.seconds(2.9);
    director().TriggerAtStartVO();
    t.seconds(0.2);
    director().TriggerAtStartVO();
    EXPECT_EQ(played("start"), 2);
}

TEST_F(Director, StoredSoundOffStartsSilent) {
    // A stored 1 means sound off, as in ToSetSound(1). It has to be stored before the scene loads,
    // because the director applies it as it starts.
    prefs().setInt(progress::keys::isSound, 1);
    t.world.loadScene("Menu");
    EXPECT_FALSE(t.world.findObjectOfType<AudioListener>()->enabled());
}

TEST_F(Director, SurvivalAnnouncementBeyondTheListPlaysNothing) {
    t.world.loadScene("Menu");
    // The list has two entries, so 2 is just past its end and -1 just before its start; both must
    // be ignored without reading the list.
    director().TriggerSurvivalEnemiesRemaining(2);
    director().TriggerSurvivalEnemiesRemaining(-1);
    EXPECT_EQ(played("remain"), 0);
    director().TriggerSurvivalEnemiesRemaining(1);
    EXPECT_EQ(played("remain10"), 1);
    EXPECT_EQ(director().otherSource->priority, 100);
}

TEST_F(Director, LevelMusicIsAlwaysOneOfTheFirstFourTracks) {
    t.world.loadScene("Menu");
    // The track is drawn at random, so many draws are needed to catch a wrong one. The argument 5
    // would name level5 if it were used as an index.
    for (int i = 0; i < 200; ++i) {
        director().TriggerGameplay(5);
        std::string name = director().bgSource->clip.name;
        ASSERT_TRUE(name == "level0" || name == "level1" || name == "level2" || name == "level3") << name;
        EXPECT_TRUE(director().bgSource->loop);
    }
}

TEST_F(Director, ResultJingleCutsTheMusicAndVoiceLines) {
    t.world.loadScene("Menu");
    director().TriggerGameplay(0);
    director().TriggerOnFriendHitVO();
    // The jingle takes over bgSource, the source the music was playing on, so the loop has to be
    // switched off or the jingle would repeat. Index 1 is the loss clip.
    director().TriggerWinLoss(1);
    EXPECT_EQ(director().bgSource->clip.name, "loss");
    EXPECT_FALSE(director().bgSource->loop);
    EXPECT_FALSE(director().otherSource->isPlaying()) << "the voice line was cut";
    EXPECT_TRUE(director().bgSource->isPlaying());
}

TEST_F(Director, ToSetSoundMutesEverySourceThatExists) {
    t.world.loadScene("Menu");
    // This source is unknown to the director and was added after it started, so muting has to look
    // up the sources at the moment of the call.
    auto& extra = t.object("Ambience").addComponent<AudioSource>();
    director().ToSetSound(1);
    EXPECT_TRUE(director().bgSource->mute);
    EXPECT_TRUE(extra.mute);
    director().ToSetSound(0);
    EXPECT_FALSE(extra.mute);
}

}  // namespace
