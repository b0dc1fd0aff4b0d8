// The in-level screens manager: screens by number and the failure screen's lock, pause and resume,
// restart, next level and leaving, the sound, fire-mode and sensitivity settings, pop-ups, the HUD
// switches and the click sounds.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "ads/AdsManager.h"
#include "platform/navigation/Navigation.h"
#include "platform/services/AdService.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {
namespace {

// Works on the full level from LevelFixture. Screens asked for through the manager are checked
// after a frame, while resume, the settings and the HUD switches are checked straight after the
// call.
class Screens : public LevelFixture {
public:
    platform::AdService& adService() { return t.world.service<platform::AdService>(); }
    // Interstitials shown so far at a placement.
    int interstitialsAt(std::string_view placement) {
        int n = 0;
        // The service keeps a history, so this count only grows. A test that plays several rounds
        // has to compare with a count taken earlier.
        for (const auto& s : adService().shown())
            if (s.kind == platform::AdService::Kind::Interstitial && s.placement == placement) ++n;
        return n;
    }
    void startLevel(int mode = 0, int level = 1) {
        play(mode, level);
        t.frame();  // the ad gateway takes its slot at its first frame
    }
};

// ---- Opening screens -----------------------------------------------------------------------------

TEST_F(Screens, ScreenOneAskedForWhileTheFailureScreenIsUpOnlyHidesTheBanner) {
    startLevel();
    ui().TriggerScreen(UIManagerScript::kMissionFailedScreen, 0.0f);
    t.frame();
    ASSERT_TRUE(screenOpen(2));
    EXPECT_FALSE(L.hud->activeSelf());
    // The failure screen has hidden the HUD. Switching it and the banner back on by hand gives the
    // second request something to change, so it shows that the banner goes and the HUD stays.
    L.hud->setActive(true);
    ads::AdsManager::Instance->ShowBanner();
    ASSERT_TRUE(adService().bannerVisible());

    ui().TriggerScreen(UIManagerScript::kMissionCompleteScreen, 0.0f);
    t.frame();
    EXPECT_FALSE(screenOpen(1));
    EXPECT_TRUE(L.hud->activeSelf()) << "the HUD is left alone";
    EXPECT_FALSE(adService().bannerVisible());
}

TEST_F(Screens, AScreenAskedForWithADelayOpensOnTimeDuringPause) {
    startLevel();
    // Pausing first slows game time to 0.00001, at which a two-second wait in scaled time would
    // take 200,000 real seconds. The screen can therefore open on time only if the delay ignores
    // the scale.
    ui().TriggerScreenWithoutDelay(UIManagerScript::kPauseScreen);
    t.frame();
    ASSERT_TRUE(ui().isGamePause);
    ui().TriggerScreen(UIManagerScript::kMissionCompleteScreen, 2.0f);
    t.seconds(1.95);
    EXPECT_FALSE(screenOpen(1));
    t.seconds(0.05);
    EXPECT_TRUE(screenOpen(1)) << "the wait is in real time";
}

TEST_F(Screens, PauseStopsTimeAndHidesTheHudAndResumeBringsThemBackWithAnAdAndTheBanner) {
    startLevel();
    // Switched off beforehand because pausing is expected to turn this object on; left alone, the
    // check could pass without the pause doing anything.
    gm().FPSPlayerData[2]->setActive(false);
    ads::AdsManager::Instance->ShowBanner();
    ui().TriggerScreenWithoutDelay(UIManagerScript::kPauseScreen);
    // The click sounds within the call itself, while the screen and the stopped time are checked
    // one frame later.
    EXPECT_EQ(played("btnPause"), 1);
    t.frame();
    EXPECT_TRUE(screenOpen(0));
    EXPECT_FLOAT_EQ(t.time().timeScale(), 0.00001f);
    EXPECT_TRUE(ui().isGamePause);
    EXPECT_FALSE(L.hud->activeSelf());
    EXPECT_FALSE(L.joystickImage->enabled());
    EXPECT_TRUE(gm().FPSPlayerData[2]->activeSelf());
    EXPECT_FALSE(adService().bannerVisible());

    // Everything below is checked with no frame in between: the ad, the time scale, the HUD and
    // the banner are all dealt with inside this call.
    ui().BtnOnResumeClick();
    EXPECT_EQ(interstitialsAt(ads::AdsManager::placementOf(2)), 1);
    EXPECT_FALSE(screenOpen(0));
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f);
    EXPECT_FALSE(ui().isGamePause);
    EXPECT_TRUE(L.hud->activeSelf());
    EXPECT_TRUE(L.joystickImage->enabled());
    EXPECT_TRUE(adService().bannerVisible());
    // The banner comes back at slot 0's placement, while the interstitial shown on resume used
    // slot 2's.
    EXPECT_EQ(adService().bannerPlacement(), ads::AdsManager::placementOf(0));
}

// ---- Scene changes -------------------------------------------------------------------------------

TEST_F(Screens, RestartNextAndMainMenuLoadBehindTheLoadingScreen) {
    struct Case {
        const char* button;
        std::string scene;
        int levelAfter;
        int successAds;  // interstitials of slot 4
        float timeScaleAfter;  // the level's time keeper and the title menu both start at full speed
    };
    // Each round starts on level 3. Restart keeps 3 and next moves to 4, both with one
    // interstitial from slot 4; main leaves the level number alone and shows none from that slot.
    const Case cases[] = {{"restart", kScene, 3, 1, 1.0f}, {"next", kScene, 4, 1, 1.0f}, {"main", "MM", 3, 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        startLevel(0, 3);
        // Closes an ad that may still be up from the round before, so it cannot get in the way of
        // this one.
        adService().closeShowingAd();
        const int adsBefore = interstitialsAt(ads::AdsManager::placementOf(4));
        const uint64_t loads = t.world.sceneLoadCount();
        // Leaves from the pause screen, where time is almost stopped. That gives the later check
        // on normal speed its meaning: a scale carried over to the next scene would fail it.
        ui().TriggerScreenWithoutDelay(UIManagerScript::kPauseScreen);
        t.frame();
        const std::string button = c.button;
        if (button == "restart") ui().BtnOnRestartClick();
        if (button == "next") ui().BtnOnNextClick();
        if (button == "main") ui().BtnOnMainClick("MM");
        EXPECT_EQ(interstitialsAt(ads::AdsManager::placementOf(4)) - adsBefore, c.successAds);
        EXPECT_EQ(holder->selectedLevelID, c.levelAfter);
        EXPECT_TRUE(L.loadingScreen->activeSelf());
        t.frame();
        EXPECT_EQ(t.world.sceneLoadCount(), loads) << "the old scene runs on while the next one loads";
        EXPECT_TRUE(L.ui) << "the screens manager is still there";
        // Loading takes a varying number of frames, so this polls until the load counter moves,
        // with a limit so that a load that never ends fails the test instead of hanging it.
        ASSERT_TRUE(t.until([&] { return t.world.sceneLoadCount() > loads; }, 30));
        EXPECT_EQ(t.world.activeSceneName(), c.scene);
        EXPECT_FLOAT_EQ(t.time().timeScale(), c.timeScaleAfter) << "the next scene starts at normal speed, not paused";
        // Only the level scene has the parts looked up here; the menu round ends with the checks
        // above.
        if (c.scene == kScene) {
            // The objects collected in L belonged to the scene that was replaced, so they are
            // looked up again before being read.
            find();
            EXPECT_EQ(flow().selectedLevelCount, c.levelAfter) << "the reloaded scene plays it";
            EXPECT_EQ(t.world.service<platform::Navigation>().lastMeshSource(), platform::Navigation::MeshSource::Memory)
                << "the map's mesh is not baked again";
            // The countdown can finish only if time really runs in the new scene, which goes
            // further than reading the scale once.
            EXPECT_TRUE(t.until([&] { return !L.countDownObj->activeSelf(); }, 60 * 6)) << "the countdown sits frozen";
        }
    }
}

// ---- Settings ------------------------------------------------------------------------------------

TEST_F(Screens, TheSoundButtonShowsAndSwitchesTheSavedSetting) {
    struct Case {
        // 1 means muted and 0 means sound on, the reverse of what the key isSound suggests.
        int saved;
        bool click;
        int storedAfter;
        const char* picture;
        bool muted;
    };
    const Case cases[] = {
        {1, false, 1, "soundMuted", true},  // entering a level muted
        {0, false, 0, "soundOn", false},    // entering with sound on
        {1, true, 0, "soundOn", false},     // a click unmutes
        {0, true, 1, "soundMuted", true},   // a click mutes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.saved) + (c.click ? " click" : " enter"));
        // Stored before the level starts, because the setting is applied on entry; the rows
        // without a click check just that.
        platform::prefs().setInt(progress::keys::isSound, c.saved);
        startLevel();
        // The argument is true in both click rows although one mutes and the other unmutes, so the
        // result follows from the saved value and not from the argument.
        if (c.click) ui().OnSoundClick(true);
        EXPECT_EQ(platform::prefs().getInt(progress::keys::isSound), c.storedAfter);
        EXPECT_EQ(L.soundButton->sprite, picture(c.picture));
        // The director's music and the level's ambience are separate sources, and both have to
        // follow the setting.
        EXPECT_EQ(director->bgSource->mute, c.muted);
        EXPECT_EQ(L.ambience->mute, c.muted);
    }
}

TEST_F(Screens, AutomaticFireFollowsTheSavedModeAndManualFireResetsTheCrosshair) {
    // Saved before the level starts, so the picture and the firing flag checked next must come
    // from the stored mode and not from a click.
    platform::prefs().setInt(progress::keys::isAutoFire, 1);
    startLevel();
    EXPECT_EQ(L.fireModeButton->sprite, picture("fireAuto"));
    EXPECT_TRUE(L.rFire->isAutoFire);

    // Puts the crosshair in its on-enemy look, so that the change to manual fire has something to
    // undo.
    ui().SetCrossHairOnEnemy(true);
    for (auto& part : L.crossHair) EXPECT_EQ(part->color, platform::Vec4(1, 0, 0, 1));
    EXPECT_TRUE(L.extraCross->activeSelf());

    ui().OnBtnAutoFireClick();
    EXPECT_EQ(platform::prefs().getInt(progress::keys::isAutoFire), 0);
    EXPECT_EQ(L.fireModeButton->sprite, picture("fireManual"));
    EXPECT_FALSE(L.rFire->isAutoFire);
    for (auto& part : L.crossHair) EXPECT_EQ(part->color, platform::Vec4(1, 1, 1, 1));
    EXPECT_FALSE(L.extraCross->activeSelf());

    ui().OnBtnAutoFireClick();
    EXPECT_EQ(platform::prefs().getInt(progress::keys::isAutoFire), 1);
    EXPECT_TRUE(L.rFire->isAutoFire);
}

TEST_F(Screens, TheSensitivitySliderStartsAtTheSavedValueAndPassesItsValueOn) {
    platform::prefs().setFloat(progress::keys::sensitivity, 4.5f);
    startLevel();
    EXPECT_FLOAT_EQ(L.sensitivity->value(), 4.5f);
    // Moving the slider is only half of the change: SetTouchSensitivity then reads its value,
    // stores it and hands it to the player's rotator.
    L.sensitivity->setValue(7.0f);
    ui().SetTouchSensitivity();
    EXPECT_FLOAT_EQ(platform::prefs().getFloat(progress::keys::sensitivity), 7.0f);
    EXPECT_FLOAT_EQ(gm().playerRotator->normalSens, 7.0f);
}

// ---- Pop-ups, HUD switches and click sounds -------------------------------------------------------

TEST_F(Screens, ASecondPopUpReplacesTheTextButTheFirstHideStillComesOnTime) {
    startLevel();
    ui().TriggerPopUpMessage("Grenade picked up");
    EXPECT_TRUE(L.popup->activeSelf());
    EXPECT_EQ(L.popupText->text, "Grenade picked up");
    t.seconds(1.0);
    ui().TriggerPopUpMessage("Health kit picked up");
    EXPECT_EQ(L.popupText->text, "Health kit picked up");
    // Now 1.95 seconds after the first message and 0.95 after the second. The next 0.1 passes the
    // first one's two seconds, so the second message is visible for only about one: a new pop-up
    // does not restart the hide.
    t.seconds(0.95);
    EXPECT_TRUE(L.popup->activeSelf());
    t.seconds(0.1);
    EXPECT_FALSE(L.popup->activeSelf()) << "the first pop-up's hide came 2 s after it";
}

TEST_F(Screens, TheHudSwitchesSetTheirPartsAndTheJoystick) {
    startLevel();
    ui().ToSetPlayerUI(false);
    for (auto& c : L.controls) EXPECT_FALSE(c->activeSelf());
    EXPECT_FALSE(L.joystickImage->enabled());
    // Brings the joystick back by itself, so that when it is off again further down, the team HUD
    // switch must have done it.
    ui().ToSetPlayerJoyStick(true);
    EXPECT_TRUE(L.joystickImage->enabled());
    ui().ToSetTDMPlayerUI(false);
    EXPECT_FALSE(L.hud->activeSelf());
    EXPECT_FALSE(L.touchCanvas->enabled());
    EXPECT_FALSE(L.joystickImage->enabled());
    ui().ToSetTDMPlayerUI(true);
    EXPECT_TRUE(L.hud->activeSelf());
    EXPECT_TRUE(L.touchCanvas->enabled());
}

TEST_F(Screens, EachClickRelayPlaysItsSound) {
    startLevel();
    using Relay = void (UIManagerScript::*)();
    // Pairs each relay with the clip it should play. All the clips differ, so a relay wired to
    // another one's sound leaves its own count at 0 and fails.
    const std::pair<Relay, const char*> relays[] = {
        {&UIManagerScript::TriggerIronSightSFX, "ironSight"}, {&UIManagerScript::TriggerInventoryEnabler, "showInventory"},
        {&UIManagerScript::TriggerCoinAdOnClick, "btnAddCoin"},  {&UIManagerScript::TriggerBackOnClick, "btnBack"},
        {&UIManagerScript::TriggerNextOnClick, "btnForward"},    {&UIManagerScript::TriggerNormalClick, "btnNormal"},
    };
    for (auto [relay, clip] : relays) {
        (ui().*relay)();
        EXPECT_EQ(played(clip), 1) << clip;
    }
}

}  // namespace
}  // namespace levelplay::testing
