// The level template's screens: pause, mission complete and mission failed.
#include "scenes/LevelScreens.h"

#include "levelplay/PauseHandler.h"
#include "levelplay/UIManagerScript.h"
#include "menus/MissionCompleteHandlerScript.h"
#include "menus/MissionFailedHandlerScript.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "scenes/LevelWidgets.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;
using levelplay::UIManagerScript;

// The pause screen.
void buildPauseScreen(World& w, GameObject& screen, UIManagerScript& ui) {
    panel(screen, kPanel);
    auto& pause = screen.addComponent<levelplay::PauseHandler>();
    label(w, screen, "Title", {0.5f, 0.5f}, {0.0f, 180.0f}, "PAUSED", 48, {400.0f, 80.0f});
    // Each listener below copies this Ref, so it outlives the function. A click looks the manager
    // up afresh and does nothing if it no longer exists.
    Ref<UIManagerScript> uiRef(&ui);
    button(w, screen, "BtnResume", {0.5f, 0.5f}, {0.0f, 60.0f}, "Resume").onClick.addListener(
        ui, [uiRef] { if (auto* u = uiRef.get()) u->BtnOnResumeClick(); });
    button(w, screen, "BtnRestart", {0.5f, 0.5f}, {0.0f, -10.0f}, "Restart").onClick.addListener(
        ui, [uiRef] { if (auto* u = uiRef.get()) u->BtnOnRestartClick(); });
    button(w, screen, "BtnMain", {0.5f, 0.5f}, {0.0f, -80.0f}, "Main Menu").onClick.addListener(
        ui, [uiRef] { if (auto* u = uiRef.get()) u->BtnOnMainClick(words::kTitleMenuScene); });
    // Sound and Auto Fire are put together by hand because the manager needs their background
    // Image, which hud::button does not return, and because they are smaller, 96 by 64 against 180
    // by 56.
    GameObject& sound = widget(w, screen, "BtnSound", {0.5f, 0.5f}, {-200.0f, -170.0f}, {96.0f, 64.0f});
    ui.btnIsMusic = &panel(sound, kButton);
    sound.addComponent<Button>().onClick.addListener(ui, [uiRef] { if (auto* u = uiRef.get()) u->OnSoundClick(true); });
    label(w, sound, "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, "Sound", 18, {96.0f, 64.0f});
    GameObject& fireMode = widget(w, screen, "BtnAutoFire", {0.5f, 0.5f}, {-90.0f, -170.0f}, {96.0f, 64.0f});
    ui.btnAutoFireImage = &panel(fireMode, kButton);
    fireMode.addComponent<Button>().onClick.addListener(ui, [uiRef] { if (auto* u = uiRef.get()) u->OnBtnAutoFireClick(); });
    label(w, fireMode, "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, "Auto Fire", 18, {96.0f, 64.0f});
    GameObject& slider = widget(w, screen, "Sensitivity", {0.5f, 0.5f}, {110.0f, -180.0f}, {200.0f, 24.0f});
    panel(slider, Vec4(0.3f, 0.3f, 0.3f, 1.0f));
    label(w, slider, "Caption", {0.5f, 1.0f}, {0.0f, 16.0f}, "Sensitivity", 18, {200.0f, 28.0f});
    auto& s = slider.addComponent<Slider>();
    // The range is set before the listener is attached, so a change raised by setting it cannot
    // reach SetTouchSensitivity while sensitivityHandler is still unassigned.
    s.setMaxValue(10.0f);
    s.onValueChanged.addListener(ui, [uiRef](float) { if (auto* u = uiRef.get()) u->SetTouchSensitivity(); });
    ui.sensitivityHandler = &s;
    // The offer and the note are bare rectangles, created inactive and without text or picture.
    // The pause handler receives their addresses, and adsPanel is a list that holds just the one
    // entry here.
    GameObject& offer = widget(w, screen, "WatchVideoOffer", {0.5f, 0.0f}, {0.0f, 60.0f}, {300.0f, 40.0f}, false);
    GameObject& note = widget(w, screen, "SurvivalNote", {0.5f, 1.0f}, {0.0f, -60.0f}, {500.0f, 40.0f}, false);
    pause.adsPanel = {&offer};
    pause.survivalMessage = &note;
}

// Builds the widgets first and wires each into the handler component added to `screen`. The
// component belongs to that object, so `out` gives the caller a borrowed pointer. `healthBar` is
// borrowed too: it is made elsewhere and only its address is kept, so it has to outlive its use by
// the handler.
void buildCompleteScreen(World& w, GameObject& screen, UIManagerScript& ui, Image& healthBar,
                         menus::MissionCompleteHandlerScript*& out) {
    panel(screen, kPanel);
    auto& c = screen.addComponent<menus::MissionCompleteHandlerScript>();
    label(w, screen, "Title", {0.5f, 0.5f}, {0.0f, 220.0f}, "MISSION COMPLETE", 44, {600.0f, 80.0f});
    // counter() returns the value text rather than its caption, so the handler can overwrite the
    // "0". By height the rows read kills at 90, headshots at 40 and coins at -10, whatever the
    // order of creation.
    c.headshotTM = &counter(w, screen, "Headshots", {0.0f, 40.0f}, "Headshots");
    c.totalKillTM = &counter(w, screen, "Kills", {0.0f, 90.0f}, "Kills");
    c.achievedCoinsTM = &counter(w, screen, "Coins", {0.0f, -10.0f}, "Coins");
    // The stars sit at x = -80, 0 and 80 and are stored from left to right, so the index in
    // c.stars matches the place on screen. They start hidden.
    for (int i = 0; i < 3; ++i) {
        GameObject& star = widget(w, screen, "Star" + std::to_string(i), {0.5f, 0.5f},
                                  {-80.0f + 80.0f * i, 150.0f}, {56.0f, 56.0f}, false);
        panel(star, Vec4(1.0f)).sprite = w.service<Sprites>().add("star", {56.0f, 56.0f});
        c.stars.emplace_back(&star);
    }
    Ref<UIManagerScript> uiRef(&ui);
    // The handler keeps the button's object, not its Button, so that the whole widget can be
    // switched on from its inactive start. The getComponent call on the next line cannot give
    // null, because hud::button has just added that component.
    c.btnNext = &button(w, screen, "BtnNext", {0.5f, 0.5f}, {200.0f, -140.0f}, "Next", false).gameObject();
    c.btnNext->getComponent<Button>()->onClick.addListener(ui, [uiRef] { if (auto* u = uiRef.get()) u->BtnOnNextClick(); });
    c.btnRestart = &button(w, screen, "BtnRestart", {0.5f, 0.5f}, {0.0f, -140.0f}, "Restart", false).gameObject();
    c.btnRestart->getComponent<Button>()->onClick.addListener(ui, [uiRef] { if (auto* u = uiRef.get()) u->BtnOnRestartClick(); });
    c.btnHome = &button(w, screen, "BtnHome", {0.5f, 0.5f}, {-200.0f, -140.0f}, "Main Menu", false).gameObject();
    c.btnHome->getComponent<Button>()->onClick.addListener(ui, [uiRef] { if (auto* u = uiRef.get()) u->BtnOnMainClick(words::kTitleMenuScene); });
    c.healthBar = &healthBar;
    // Only the panel is inactive. Its children are created active, so switching the panel on is
    // enough to show the text and the picture together.
    GameObject& weapons = widget(w, screen, "WeaponPanel", {0.5f, 0.0f}, {0.0f, 80.0f}, {400.0f, 80.0f}, false);
    // The weapon's picture on the left of the panel, its name on the right.
    GameObject& text = widget(w, weapons, "WeaponText", {1.0f, 0.5f}, {-150.0f, 0.0f}, {280.0f, 80.0f});
    text.addComponent<Text>().color = kWhite;
    GameObject& image = widget(w, weapons, "WeaponImage", {0.0f, 0.5f}, {60.0f, 0.0f}, {120.0f, 80.0f});
    image.addComponent<Image>();
    c.weaponPanel = &weapons;
    c.textReference = &text;
    c.imageReference = &image;
    Sprites& pictures = w.service<Sprites>();
    // weaponSprites and description are parallel lists: index 0 is "scarL" with "Scar L", index 1
    // is "hmg" with "HMG". A weapon added to one needs an entry at the same index in the other.
    c.weaponSprites = {pictures.add("scarL"), pictures.add("hmg")};
    pictures.setLook("scarL", "rifle");
    pictures.setLook("hmg", "machinegun");
    c.description = {"Scar L", "HMG"};
    out = &c;
}

// Follows the same pattern as buildCompleteScreen, with the counters at the same positions, but it
// has no stars, weapon panel or health bar. Two buttons instead of three stand at x = -120 and
// 120, both inactive at first.
void buildFailedScreen(World& w, GameObject& screen, UIManagerScript& ui, menus::MissionFailedHandlerScript*& out) {
    panel(screen, kPanel);
    auto& f = screen.addComponent<menus::MissionFailedHandlerScript>();
    label(w, screen, "Title", {0.5f, 0.5f}, {0.0f, 220.0f}, "MISSION FAILED", 44, {600.0f, 80.0f});
    f.headshotTM = &counter(w, screen, "Headshots", {0.0f, 40.0f}, "Headshots");
    f.totalKillTM = &counter(w, screen, "Kills", {0.0f, 90.0f}, "Kills");
    f.achievedCoinsTM = &counter(w, screen, "Coins", {0.0f, -10.0f}, "Coins");
    // As on the other screens, the clicks go through a Ref to the manager, not through the
    // handler.
    Ref<UIManagerScript> uiRef(&ui);
    f.btnHome = &button(w, screen, "BtnHome", {0.5f, 0.5f}, {-120.0f, -140.0f}, "Main Menu", false).gameObject();
    f.btnHome->getComponent<Button>()->onClick.addListener(ui, [uiRef] { if (auto* u = uiRef.get()) u->BtnOnMainClick(words::kTitleMenuScene); });
    f.btnRestart = &button(w, screen, "BtnRestart", {0.5f, 0.5f}, {120.0f, -140.0f}, "Restart", false).gameObject();
    f.btnRestart->getComponent<Button>()->onClick.addListener(ui, [uiRef] { if (auto* u = uiRef.get()) u->BtnOnRestartClick(); });
    // Both rectangles start hidden and empty; the handler holds the pointers through which they
    // can be shown.
    f.survivalMessage = &widget(w, screen, "SurvivalMessage", {0.5f, 0.5f}, {0.0f, -220.0f}, {500.0f, 40.0f}, false);
    f.adsPanel = {&widget(w, screen, "ContinueOffer", {0.5f, 0.0f}, {0.0f, 60.0f}, {300.0f, 40.0f}, false)};
    out = &f;
}

}  // namespace scenes
