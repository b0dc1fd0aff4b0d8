// The level template's in-game ad break.
#include "scenes/LevelAds.h"

#include <string>

#include "ads/AdControllerInGame.h"
#include "ads/TimeBasedAds.h"
#include "scenes/LevelWidgets.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;

// Builds a hidden full-screen ad break with a countdown, and the controller that refers to it. The
// number pictures enter the script's list in the order 3, 2, 1. The continue panel is looked up by
// name under the screens object, so it must be built before this runs.
void buildLevelAds(World& w, GameObject& root, GameObject& uiObject) {
    GameObject& adBreak = fullScreen(w, uiObject, "AdBreak", false);
    panel(adBreak, Vec4(0.0f, 0.0f, 0.0f, 0.85f));
    label(w, adBreak, "Caption", kCentre, {0.0f, 120.0f}, "AD BREAK", 40, {600.0f, 60.0f});
    auto& breakScript = adBreak.addComponent<ads::TimeBasedAds>();
    const char* numbers[3] = {"3", "2", "1"};
    for (const char* n : numbers) {
        GameObject& picture = widget(w, adBreak, std::string("Count") + n, kCentre, {0.0f, 0.0f}, {160.0f, 160.0f}, false);
        label(w, picture, "Number", kCentre, {0.0f, 0.0f}, n, 120, {160.0f, 160.0f});
        breakScript.numberImages.emplace_back(&picture);
    }
    // The panel after the break: the survival continue panel, whose button gives play back.
    breakScript.panel = findIn(&uiObject, "SurvivalContinuePanel");

    // The controller hangs under the root, not the break, because scripts on a hidden object do
    // not run.
    child(w, root, "AdController").addComponent<ads::AdControllerInGame>().InGameAd = &adBreak;
}

}  // namespace scenes
