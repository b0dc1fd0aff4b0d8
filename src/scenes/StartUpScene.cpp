// The start-up scene: the title card, the ad service's start-up and the first-run set-up of the
// saved progress, then the title menu after six seconds.
#include "ads/AdsManager.h"
#include "menus/StartNextScene.h"
#include "platform/services/PreferenceStore.h"
#include "progress/GameplayStatistic.h"
#include "progress/SavedKeys.h"
#include "scenes/LevelBoot.h"
#include "scenes/MenuScenes.h"
#include "scenes/MenuWidgets.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;

void makeMenuRunObjects(World& w) {
    makeRunObjects(w);
    w.createObject("Ads").addComponent<ads::AdsManager>();
}

namespace {

void buildStartUp(World& w) {
    makeMenuRunObjects(w);
    // A new player's first-run defaults are written as the title menu opens, before any of its
    // screens reads the store, so the first run can open the title menu's daily-reward panel.
    if (w.service<PreferenceStore>().getInt(progress::keys::v1_0) == 0)
        if (auto* firstRun = w.findObjectOfType<progress::GameplayStatistic>(true)) firstRun->gameObject().setActive(false);
    GameObject& ui = menu::canvas(w, "StartUpCanvas");
    GameObject& card = menu::screen(w, ui, "TitleCard", "titleCard", true);
    menu::caption(w, card, "Title", "BREACHPOINT", menu::kCentre, {0.0f, 40.0f}, {900.0f, 120.0f}, 72);
    menu::caption(w, card, "Subtitle", "Police Shooter", menu::kCentre, {0.0f, -50.0f}, {600.0f, 60.0f}, 32);
    menu::picture(w, card, "Logo", "studioLogo", {0.5f, 0.0f}, {0.0f, 90.0f}, {160.0f, 90.0f});
    w.createObject("StartNextScene").addComponent<menus::StartNextScene>();
    placeTitleSting(w);
}

}  // namespace

void registerStartUpScene(World& world) { world.registerScene(words::kStartUpScene, buildStartUp); }

}  // namespace scenes
