// The title menu "MM": the home panel with the way to play and to the store, the tutorial, the
// settings, the flags, the store pages and quitting; the coins and the 500-coin video on top.
#include <array>

#include "ads/StoreLinks.h"
#include "menus/MMHandler.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "scenes/MenuScenes.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TitleMenuParts.h"
#include "scenes/TitleMenuWalkSet.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;
using menus::MMHandler;

namespace {

// Builds the title scene around one MMHandler: each builder makes a panel, stores the widgets the
// handler has to change in its fields, and hooks the buttons to small lambdas that call its
// methods. buildTitleMenu creates the handler first, then files the four panels in its screen
// table by index, and adds the top bar, the daily rewards, the note and the loading screen. The
// walk set comes last because it looks up parts of the finished canvas by path. The handler is the
// state all the pieces share.
constexpr std::array<const char*, 5> kFlagNames = {"English", "French", "German", "Spanish", "Italian"};

// The coins, the video button, the profile button and the flag, over every screen.
void buildTopBar(World& w, GameObject& ui, MMHandler& mm) {
    GameObject& bar = menu::picture(w, ui, "TopBar", "topBar", {0.5f, 1.0f}, {0.0f, -40.0f}, {1280.0f, 80.0f}).gameObject();
    menu::picture(w, bar, "CoinIcon", "coinIcon", {1.0f, 0.5f}, {-330.0f, 0.0f}, {44.0f, 44.0f});
    mm.coinsCounter = menu::caption<RichText>(w, bar, "CoinsCounter", "0", {1.0f, 0.5f}, {-230.0f, 0.0f}, {150.0f, 50.0f}, 30);
    Button& video = menu::button(w, bar, "BtnWatchVideo", "btnWatchVideo", "+500", {1.0f, 0.5f}, {-80.0f, 0.0f}, {130.0f, 56.0f});
    menu::onClick(video, mm, [](MMHandler& m) {
        m.BtnAdCoinSFX();
        m.WatchVideo();
    });
    Button& profile = menu::button(w, bar, "BtnProfile", "btnProfile", "", {0.0f, 0.5f}, {170.0f, 0.0f}, {300.0f, 64.0f});
    mm.playerProfileIcon = menu::picture(w, profile.gameObject(), "Avatar", "playerIcon_0", {0.0f, 0.5f}, {36.0f, 0.0f}, {56.0f, 56.0f});
    mm.playerNameTag = menu::caption<RichText>(w, profile.gameObject(), "PlayerName", "", {0.0f, 0.5f}, {170.0f, 0.0f}, {200.0f, 50.0f}, 24);
    mm.playerNameTag->richText = false;  // a typed name is plain text, never markup
    menu::onClick(profile, mm, [](MMHandler& m) {
        m.BtnGenericUISFX();
        m.OnProfileClick();
    });
    Button& flag = menu::button(w, bar, "BtnLanguage", "flag_0", "", {0.0f, 0.5f}, {380.0f, 0.0f}, {72.0f, 48.0f});
    // The picture is taken from the button's own object and dereferenced at once, so menu::button
    // has to put an Image there.
    mm.mmFlagImage = *flag.gameObject().getComponent<Image>();
    menu::onClick(flag, mm, [](MMHandler& m) {
        m.BtnGenericUISFX();
        // The flag screen is opened from here by hiding the home panel and showing the flags in
        // its place.
        m.setScreen(MMHandler::kHome, false);
        m.setScreen(MMHandler::kSceneOpened, true);
    });
}

// Screen 0: the home panel.
GameObject& buildHome(World& w, GameObject& ui, MMHandler& mm) {
    GameObject& home = menu::screen(w, ui, "HomePanel", "homePanel", true);
    menu::caption(w, home, "Title", "BREACHPOINT", {0.5f, 1.0f}, {0.0f, -150.0f}, {800.0f, 90.0f}, 60);
    // PLAY and STORE both go through BtnOnStoreClick and differ only in the sound they play first.
    menu::onClick(menu::button(w, home, "BtnPlay", "btnPlay", "PLAY", menu::kCentre, {0.0f, 60.0f}, {300.0f, 80.0f}), mm,
                  [](MMHandler& m) {
                      m.BtnFightSFX();
                      m.BtnOnStoreClick();
                  });
    menu::onClick(menu::button(w, home, "BtnStore", "btnStore", "STORE", menu::kCentre, {-170.0f, -40.0f}), mm,
                  [](MMHandler& m) {
                      m.BtnStoreSFX();
                      m.BtnOnStoreClick();
                  });
    menu::onClick(menu::button(w, home, "BtnTutorial", "btnTutorial", "TUTORIAL", menu::kCentre, {170.0f, -40.0f}), mm,
                  [](MMHandler& m) {
                      m.BtnForwardSFX();
                      m.BtnOnDemoEnvSelection();
                  });
    Button& sound = menu::button(w, home, "BtnSound", "soundOn", "", {0.0f, 0.0f}, {70.0f, 70.0f}, {80.0f, 80.0f});
    mm.btnMusic = *sound.gameObject().getComponent<Image>();
    menu::onClick(sound, mm, [](MMHandler& m) { m.BtnOnMusicClick(); });
    menu::caption(w, home, "SensitivityCaption", "Sensitivity", {0.0f, 0.0f}, {260.0f, 100.0f}, {200.0f, 36.0f}, 22);
    GameObject& slider = menu::picture(w, home, "Sensitivity", "sliderTrack", {0.0f, 0.0f}, {260.0f, 60.0f}, {240.0f, 24.0f}).gameObject();
    auto& s = slider.addComponent<Slider>();
    // The range is set before the listener is added, so a change of value caused by these two
    // calls does not reach AdjustSensitivity.
    s.setMinValue(0.5f);
    s.setMaxValue(10.0f);
    mm.sensitivityHandler = s;
    // The listener holds a Ref and checks it at each call, so a slider event that comes after the
    // handler is gone does nothing.
    Ref<MMHandler> ref(&mm);
    s.onValueChanged.addListener(mm, [ref](float v) {
        if (MMHandler* m = ref.get()) m->AdjustSensitivity(v);
    });
    menu::onClick(menu::button(w, home, "BtnRateUs", "btnRateUs", "RATE US", {1.0f, 0.0f}, {-420.0f, 70.0f}, {180.0f, 60.0f}), mm,
                  [](MMHandler& m) { m.BtnOnRateUSClick(); });
    menu::onClick(menu::button(w, home, "BtnMoreGames", "btnMoreGames", "MORE GAMES", {1.0f, 0.0f}, {-230.0f, 70.0f}, {180.0f, 60.0f}),
                  mm, [](MMHandler& m) { m.BtnOnMoreGameClick(); });
    // QUIT calls the same OnBtnBackClick as the profile's BACK and the flag screen's OK. The call
    // does not say which button was pressed, so the outcome rests on the handler's own state.
    menu::onClick(menu::button(w, home, "BtnQuit", "btnQuit", "QUIT", {1.0f, 0.0f}, {-80.0f, 70.0f}, {110.0f, 60.0f}), mm,
                  [](MMHandler& m) {
                      m.BtnBackSFX();
                      m.OnBtnBackClick();
                  });
    buildCrossPromotion(w, home);
    return home;
}

// Screen 6: the profile.
GameObject& buildProfile(World& w, GameObject& ui, MMHandler& mm) {
    GameObject& profile = menu::screen(w, ui, "ProfilePanel", "profilePanel", false);
    menu::caption(w, profile, "Title", "PROFILE", {0.5f, 1.0f}, {0.0f, -150.0f}, {600.0f, 80.0f}, 48);
    // A second avatar beside the one in the top bar; both start on playerIcon_0, and the handler
    // has a field for each, so a new choice has to be put into both.
    mm.playerMIcon = menu::picture(w, profile, "Avatar", "playerIcon_0", menu::kCentre, {0.0f, 20.0f}, {160.0f, 160.0f});
    buildProfileScreen(w, profile, mm);
    menu::onClick(menu::button(w, profile, "BtnBack", "btnBack", "BACK", menu::kCentre, {0.0f, -160.0f}), mm,
                  [](MMHandler& m) {
                      m.BtnBackSFX();
                      m.OnBtnBackClick();
                  });
    return profile;
}

// Screen 7: asked on the way out.
GameObject& buildQuitQuestion(World& w, GameObject& ui, MMHandler& mm) {
    GameObject& quit = menu::screen(w, ui, "QuitPanel", "quitPanel", false);
    menu::caption(w, quit, "Question", "Quit the game?", menu::kCentre, {0.0f, 80.0f}, {600.0f, 70.0f}, 40);
    menu::onClick(menu::button(w, quit, "BtnYes", "btnYes", "YES", menu::kCentre, {-130.0f, -40.0f}), mm, [](MMHandler& m) {
        m.BtnYesSFX();
        m.BtnOnQuit();
    });
    // NO swaps the two screens directly instead of going through OnBtnBackClick: the question is
    // hidden, then the home panel is shown.
    menu::onClick(menu::button(w, quit, "BtnNo", "btnNo", "NO", menu::kCentre, {130.0f, -40.0f}), mm, [](MMHandler& m) {
        m.BtnNoSFX();
        m.setScreen(MMHandler::kBackFromHome, false);
        m.setScreen(MMHandler::kHome, true);
    });
    return quit;
}

// Screen 9: the flags.
GameObject& buildFlags(World& w, GameObject& ui, MMHandler& mm) {
    GameObject& flags = menu::screen(w, ui, "FlagPanel", "flagPanel", false);
    menu::caption(w, flags, "Title", "CHOOSE YOUR FLAG", {0.5f, 1.0f}, {0.0f, -150.0f}, {700.0f, 70.0f}, 40);
    Sprites& pictures = w.service<Sprites>();
    // Each turn adds one entry to flagsSprites, flagsName, btnFlags and selectedImage, so the
    // flag's number is the index into all four. The same number names the picture, "flag_0" for
    // English up to "flag_4" for Italian.
    for (size_t i = 0; i < kFlagNames.size(); ++i) {
        const std::string pictureName = "flag_" + std::to_string(i);
        mm.flagsSprites.push_back(pictures.add(pictureName));
        mm.flagsName.emplace_back(kFlagNames[i]);
        // The 2 is the middle index of five flags, which centres the row: x runs -340, -170, 0,
        // 170, 340. A different number of names needs a different middle.
        const float x = (static_cast<float>(i) - 2.0f) * 170.0f;
        Button& flag = menu::button(w, flags, "BtnFlag" + std::to_string(i), pictureName.c_str(), "", menu::kCentre, {x, 40.0f},
                                    {120.0f, 80.0f});
        mm.btnFlags.push_back(flag.gameObject());
        mm.selectedImage.push_back(
            menu::picture(w, flag.gameObject(), "Selected", "flagSelected", {0.5f, 0.0f}, {0.0f, -10.0f}, {120.0f, 8.0f}).gameObject());
        // The number is captured by value, so each button keeps its own after the loop has moved
        // on.
        const int id = static_cast<int>(i);
        menu::onClick(flag, mm, [id](MMHandler& m) { m.BtnOnLanguageFlagClick(id); });
    }
    mm.flagNameT = menu::caption(w, flags, "FlagName", "", menu::kCentre, {0.0f, -60.0f}, {400.0f, 50.0f}, 30);
    // The choice is confirmed before the screen is left.
    menu::onClick(menu::button(w, flags, "BtnFlagOK", "btnOk", "OK", menu::kCentre, {0.0f, -160.0f}), mm, [](MMHandler& m) {
        m.BtnYesSFX();
        m.BtnOnFlagSelectedOK();
        m.OnBtnBackClick();
    });
    return flags;
}

void buildTitleMenu(World& w) {
    makeMenuRunObjects(w);
    setMenuFirstSkips(w, true, false);
    // The canvas name is part of the paths "MMCanvas/Background" and "MMCanvas/HomePanel", by
    // which the walk set finds those two objects. It skips a path it can't find, so after a rename
    // here the set would stay covered without any error.
    GameObject& ui = menu::canvas(w, "MMCanvas");
    // The handler has to exist before the panels, since their builders write into its fields and
    // bind their buttons to it.
    GameObject& menuObject = w.createObject("MMHandler", &ui.transform());
    auto& mm = menuObject.addComponent<MMHandler>();
    mm.isMM = true;
    // The store pages the rate and more-games buttons open are settings of the game.
    const ads::StoreLinks& links = w.service<ads::StoreLinks>();
    mm.rateUsLink = links.rateUs;
    mm.moreGameLink = links.moreGames;
    mm.ownStorePageLink = links.ownStorePage;
    Sprites& pictures = w.service<Sprites>();
    // Muted is entry 0 and on is entry 1; the sound button itself is built showing "soundOn".
    mm.onOffSprites = {pictures.add("soundMuted"), pictures.add("soundOn")};
    mm.playerIcons = {pictures.add("playerIcon_0"), pictures.add("playerIcon_1"), pictures.add("playerIcon_2")};
    // The backdrop fills the whole canvas, so it is kept from catching pointer hits.
    menu::picture(w, ui, "Background", "mmBackground", menu::kCentre, {0.0f, 0.0f}, {1280.0f, 720.0f}).raycastTarget = false;
    // Indexing a vector does not make it grow, so the table gets its slots, 0 to 11, before the
    // panels are stored by screen number.
    mm.screens.resize(12);
    mm.screens[MMHandler::kHome] = buildHome(w, ui, mm);
    mm.screens[MMHandler::kProfile] = buildProfile(w, ui, mm);
    mm.screens[MMHandler::kBackFromHome] = buildQuitQuestion(w, ui, mm);
    mm.screens[MMHandler::kSceneOpened] = buildFlags(w, ui, mm);
    // Built after the screens, over which the bar has to lie.
    buildTopBar(w, ui, mm);
    buildDailyRewards(w, ui, mm);
    mm.sceneNote = menu::sceneNote(w, ui);
    mm.loadingScreen = menu::loadingScreen(w, ui);
    // Has to follow the backdrop and the home panel: it makes the first fully transparent and
    // thins the second so that the courtyard shows through.
    buildTitleMenuWalkSet(w);
}

}  // namespace

void registerTitleMenu(World& world) { world.registerScene(words::kTitleMenuScene, buildTitleMenu); }

}  // namespace scenes
