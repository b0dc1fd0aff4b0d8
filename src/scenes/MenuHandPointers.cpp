// The menus' guidance for a first-time player: the hand pointers over the start button (title menu),
// the first map and the first level (play selection), the tutorial marker the run keeps, and the
// weapon store's step that leaves only the way forward.
#include <string>

#include "menuscene/HandTutorial.h"
#include "menuscene/MMTutorial.h"
#include "menuscene/MMTutorialHandlerScript.h"
#include "menuscene/MMWeaponSelectionTutorialHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TitleMenuWalkSet.h"

namespace scenes {

using namespace platform;
using menuscene::HandTutorial;

namespace {

// A hand pointing at the button from below its right corner; it never takes a tap.
GameObject* hand(World& w, GameObject* button, const char* name) {
    // A missing button gives null, so a caller can store the result as an empty entry without
    // testing for the button first.
    if (!button) return nullptr;
    Image& image = menu::picture(w, *button, name, "handPointer", {1.0f, 0.0f}, {-10.0f, -20.0f}, {56.0f, 56.0f});
    image.raycastTarget = false;
    return &image.gameObject();
}

// An object of a canvas by its path below the canvas, shown or not.
GameObject* under(World& w, const char* canvas, const std::string& path) {
    GameObject* ui = w.find(canvas);
    Transform* t = ui ? ui->transform().find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

Button* buttonAt(World& w, const char* canvas, const std::string& path) {
    GameObject* o = under(w, canvas, path);
    return o ? o->getComponent<Button>() : nullptr;
}

// Does nothing for a missing button, so callers can pass the result of a lookup straight in.
template <class F>
void onTap(Button* b, HandTutorial& hands, F step) {
    if (b) menu::onClick(*b, hands, step);
}

// Without the canvas the object is created with no parent, so the caller still gets a component to
// fill.
HandTutorial& handTutorial(World& w, const char* canvas) {
    GameObject* ui = w.find(canvas);
    return w.createObject("HandTutorial", ui ? &ui->transform() : nullptr).addComponent<HandTutorial>();
}

}  // namespace

// Finds its buttons by path, so the canvas and its HomePanel must be built before this runs; what
// isn't found stays null in the components.
void addTitleMenuTutorials(World& w) {
    auto& hands = handTutorial(w, "MMCanvas");
    Button* start = buttonAt(w, "MMCanvas", "HomePanel/BtnPlay");
    hands.handImages.emplace_back(hand(w, start ? &start->gameObject() : nullptr, "StartHand"));
    onTap(start, hands, [](HandTutorial& h) { h.onStartBtn(); });

    // The marker outlives scene loads, so an earlier visit to this menu may have left one alive; a
    // new one is made only when Instance is empty.
    if (!menuscene::MMTutorial::Instance) {
        GameObject& marker = w.createObject("MMTutorial");
        marker.addComponent<menuscene::MMTutorial>();
        w.dontDestroyOnLoad(marker);
    }
    auto& buttons = w.createObject("MMTutorialHandler").addComponent<menuscene::MMTutorialHandlerScript>();
    buttons.btnBattleTutorial = under(w, "MMCanvas", "HomePanel/BtnTutorial");
    buttons.btnTutorialBattle = buttons.btnBattleTutorial;
    buttons.btnStore = under(w, "MMCanvas", "HomePanel/BtnStore");
    buttons.btnOrgBattle = start ? &start->gameObject() : nullptr;
    buttons.MMScreen.emplace_back(under(w, "MMCanvas", "HomePanel"));
}

void addPlaySelectionHands(World& w) {
    auto& hands = handTutorial(w, "MM2Canvas");
    Button* firstMap = buttonAt(w, "MM2Canvas", "MapSelection/BtnMap0");
    Button* firstLevel = buttonAt(w, "MM2Canvas", "LevelSelection/BtnLevel0");
    // Entry 0 stays empty, the map's hand is entry 1 and the level's hand is entry 2. These places
    // hold even when a button is missing, since hand() then fills in null.
    hands.handImages = {nullptr, hand(w, firstMap ? &firstMap->gameObject() : nullptr, "MapHand"),
                        hand(w, firstLevel ? &firstLevel->gameObject() : nullptr, "LevelHand")};
    // A tap on any of the four maps moves the tutorial on, though the hand points at the first one
    // alone.
    for (int map = 0; map < 4; ++map)
        onTap(buttonAt(w, "MM2Canvas", "MapSelection/BtnMap" + std::to_string(map)), hands,
              [](HandTutorial& h) { h.onMapSelection(); });
    for (const char* screen : {"LevelSelection", "RobotInvasionLevels", "SurvivalLevels"})
        for (int level = 0;; ++level) {
            // The buttons must be numbered from 0 without gaps, because the first missing number
            // ends the screen. With 20 buttons, the lookup of BtnLevel20 finds nothing and stops
            // the loop; a gap would leave the later buttons without the step.
            Button* b = buttonAt(w, "MM2Canvas", std::string(screen) + "/BtnLevel" + std::to_string(level));
            if (!b) break;
            onTap(b, hands, [](HandTutorial& h) { h.onLevelSelection(); });
        }
}

void addStoreTutorialStep(World& w) {
    GameObject* ui = w.find("StoreCanvas");
    auto& step = w.createObject("WeaponSelectionTutorial", ui ? &ui->transform() : nullptr)
                     .addComponent<menuscene::MMWeaponSelectionTutorialHandler>();
    step.btnNext = under(w, "StoreCanvas", "TopBar/BtnNext");
    step.btnBack = under(w, "StoreCanvas", "TopBar/BtnBack");
    // The step is added as one more listener on the forward button, beside whatever else the
    // button is bound to.
    if (Button* next = buttonAt(w, "StoreCanvas", "TopBar/BtnNext"))
        menu::onClick(*next, step, [](menuscene::MMWeaponSelectionTutorialHandler& s) { s.ChangeSceneIDFOrTutorial(); });
}

}  // namespace scenes
