// The tutorial level.
#include "scenes/TutorialScene.h"

#include <string>

#include "levelplay/DemoMotor.h"
#include "levelplay/ShootingBillBoardScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "levelplay/TriggeringFireTutorial.h"
#include "levelplay/TutorialHandlerScript.h"
#include "levelplay/UIManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelGeometry.h"
#include "scenes/LevelWidgets.h"
#include "scenes/PlayerTemplates.h"
#include "scenes/TutorialLayout.h"
#include "words/SceneNames.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;

namespace {

// Shared by the pointer panels over the controls and by the disc on the floor, so a change here
// recolours both.
const Vec4 kPointer{1.0f, 0.85f, 0.2f, 0.9f};

// Adds an Animator with a single Bool parameter named boolName and a single state, Idle. No
// transition is set up here, so the flag changes no state by itself; it is there to be set and
// read by name.
Animator& animatorWith(GameObject& o, const char* boolName) {
    auto& a = o.addComponent<Animator>();
    AnimatorController c;
    c.parameters = {{boolName, AnimatorParameterType::Bool, 1.0f}};
    c.states = {{"Idle", 1.0f, true}};
    a.setController(std::move(c));
    return a;
}

// The drawn shape and the collider get the same size, so the two agree in extent. The collider is
// a box whatever kind is, so a capsule is still hit at the corners of its box.
GameObject& solid(World& w, GameObject& parent, std::string name, Vec3 at, Vec3 size, Vec4 color, Shape kind) {
    GameObject& o = addPoint(w, parent, std::move(name), at);
    auto& look = o.addComponent<ShapeRenderer>();
    look.shape = kind;
    look.size = size;
    look.color = color;
    o.addComponent<BoxCollider>().setSize(size);
    return o;
}

// A pointer over an on-screen control, hidden until its step.
GameObject& pointer(World& w, GameObject* control, const char* name) {
    GameObject& o = widget(w, *control, name, kCentre, {0.0f, 0.0f}, {96.0f, 40.0f}, false);
    // The panel lies over the control it points at. With its raycast target off it does not take
    // the touches meant for that control.
    panel(o, kPointer).raycastTarget = false;
    label(w, o, "Caption", kCentre, {0.0f, 0.0f}, "HERE", 20, {96.0f, 40.0f});
    return o;
}

// Creates the tutorial's handler and fills its fields with the objects of each step. Without the
// touch controls or the UI manager it returns before creating anything, so the caller must accept
// that no handler exists.
void buildTutorialSteps(World& w, const TutorialLayout& layout, const GamePlayParts& parts) {
    GameObject& root = *layout.map.root;
    GameObject* controls = parts.touchControls.get();
    levelplay::UIManagerScript* ui = parts.ui.get();
    if (!controls || !ui) return;
    GameObject* fire = findIn(controls, "BtnFire");
    // The tutorial hides only the buttons: the look area stays, the joystick's picture goes dark.
    ui->controllerUI.clear();
    // The list is emptied first, so afterwards it holds at most these five buttons. A name that is
    // not found is skipped and leaves no empty entry.
    for (const char* b : {"BtnFire", "BtnJump", "BtnCrouch", "BtnReload", "BtnGrenade"})
        if (GameObject* o = findIn(controls, b)) ui->controllerUI.emplace_back(o);

    GameObject& holder = w.createObject("TutorialHandler", &root.transform());
    auto& tutorial = holder.addComponent<levelplay::TutorialHandlerScript>();
    tutorial.tutorialText.assign(std::begin(kTutorialTexts), std::end(kTutorialTexts));

    // The dialogue at the top of the screen.
    GameObject& dialogue = widget(w, ui->gameObject(), "TutorialDialogue", {0.5f, 1.0f}, {0.0f, -125.0f},
                                  {560.0f, 90.0f}, false);
    panel(dialogue, kPanel);
    tutorial.tutorialDialogue = &dialogue;
    tutorial.desTM = &label<RichText>(w, dialogue, "Text", kCentre, {0.0f, 10.0f}, "", 22, {540.0f, 60.0f});
    // Its button moves the player on from looking around to walking.
    Button& next = button(w, dialogue, "BtnGotIt", {1.0f, 0.0f}, {-60.0f, 22.0f}, "OK", false);
    // The listener keeps Refs and tests them at each click, so a click after the handler or the
    // button is gone does nothing for the missing one.
    Ref<levelplay::TutorialHandlerScript> tutorialRef(&tutorial);
    Ref<GameObject> nextRef(&next.gameObject());
    next.onClick.addListener(tutorial, [tutorialRef, nextRef] {
        // The button hides itself before starting the next step, so a second tap cannot start the
        // delay again.
        if (GameObject* b = nextRef.get()) b->setActive(false);
        if (auto* t = tutorialRef.get()) t->TriggerJoyStickTutorialWithDelay();
    });

    if (fire) tutorial.btnFire = {fire};
    GameObject& lookPointer = pointer(w, findIn(controls, "LookArea"), "LookAreaPointer");
    tutorial.lookAreaTutorial = &lookPointer;
    tutorial.joystickTutorial = &pointer(w, findIn(controls, "Joystick"), "JoystickPointer");
    GameObject& switchPointer = pointer(w, findIn(controls, "BtnWeapons"), "SwitcherPointer");
    // Both fields refer to the same pointer object, so hiding or showing it through one also
    // changes what the other sees.
    tutorial.weaponSwitcherTutorial = &switchPointer;
    tutorial.SwitcherT = &switchPointer;

    // The firing spot: a marker on the floor and its volume, shown at the walking step.
    GameObject& spot = addPoint(w, root, "FireSpot", layout.fireSpot);
    // The volume reaches 1.5 m from the spot while the disc, 2 m across, reaches 1 m, so the step
    // can fire just before the player stands on the disc. The player starts at z = -18, 8 m away
    // and well outside it.
    auto& volume = spot.addComponent<SphereCollider>();
    volume.setRadius(1.5f);
    volume.setTrigger(true);
    GameObject& marker = addPoint(w, spot, "Marker", layout.fireSpot);
    auto& disc = marker.addComponent<ShapeRenderer>();
    disc.shape = Shape::Cylinder;
    disc.size = {2.0f, 0.05f, 2.0f};
    disc.color = kPointer;
    // The marker is a child of the spot, so this one call hides the disc and switches off the
    // trigger together.
    spot.setActive(false);
    tutorial.fireTriggerer = &spot;

    // The target board, and the demonstration enemy walking beside it.
    GameObject& board = solid(w, root, "TargetBoard", layout.boardSpot, {2.0f, 2.0f, 0.2f}, {0.95f, 0.95f, 0.9f, 1.0f},
                              Shape::Box);
    board.addComponent<levelplay::ShootingBillBoardScript>();
    Animator& boardAnimator = animatorWith(board, "isUp");
    // Starts disabled, so the board is not animated until something enables it; the firing step
    // below receives it for that.
    boardAnimator.setEnabled(false);
    // Added to the object that carries the trigger sphere, so the step is inactive along with the
    // spot until that is shown.
    auto& fireStep = spot.addComponent<levelplay::TriggeringFireTutorial>();
    fireStep.effect = &marker;
    fireStep.fireBoardAnimator = &boardAnimator;
    fireStep.tHandler = &tutorial;

    // The floor's top is at y = 0 and the body is 1.8 m tall, so its centre is raised by half of
    // that, 0.9 m, to stand on the floor.
    GameObject& demo = solid(w, root, "DemoEnemy", layout.demoSpot + Vec3(0, 0.9f, 0), {0.7f, 1.8f, 0.7f},
                             {0.5f, 0.3f, 0.3f, 1.0f}, Shape::Capsule);
    demo.setTag(words::kDemoEnemyTag);
    animatorWith(demo, "isTrue");
    tutorial.demoEnemy = &demo;

    // The last fight: the barrier goes and the room's lights come on.
    tutorial.blocker = layout.blocker;
    // The room runs from the partition at z = 6 to the north wall at z = 22, so z = 14 is its
    // middle. The slab hangs at 5.5 m, under the 6 m wall tops.
    GameObject& fightLights = addPoint(w, root, "FightRoom", {0.0f, 5.5f, 14.0f});
    auto& glow = fightLights.addComponent<ShapeRenderer>();
    glow.shape = Shape::Box;
    glow.size = {20.0f, 0.1f, 12.0f};
    glow.color = {1.0f, 0.95f, 0.8f, 1.0f};
    // The slab covers most of the room from above, so a shadow cast by it would darken the floor
    // it is meant to brighten.
    glow.castShadows = false;
    fightLights.setActive(false);
    // Despite the field's name, this is the glowing slab. The places where enemies appear go to
    // the flows through SSpawnHolder.
    tutorial.enemies = &fightLights;
}

// The look step starts a moment after the level does and shows the dialogue's OK button.
class TutorialStart : public Behaviour {
public:
    // Both references may stay empty when the steps could not be built, so each is tested before
    // use.
    Ref<levelplay::TutorialHandlerScript> tutorial;
    Ref<GameObject> next;

private:
    void onStart() override {
        if (auto* t = tutorial.get()) t->TriggerLookAreaWithDelay();
        // Counted from the same start as the look step, so the button appears 2 seconds after that
        // step's own delay has run out.
        invoke(&TutorialStart::ShowNext, levelplay::TutorialHandlerScript::kLookAreaDelay + 2.0f);
    }
    void ShowNext() {
        if (GameObject* b = next.get()) b->setActive(true);
    }
};

}  // namespace

// The warehouse comes first because the flows take its markers and the steps hang under its root.
// The gameplay objects must exist before their parts can be looked up and wired.
void buildTutorialScene(World& w) {
    w.service<Navigation>().setGeometryCollector(collectStaticColliders);
    World::BuildScope scope(w);
    TutorialLayout layout = buildTutorialLayout(w);
    // If the template cannot be instantiated, the scene stays a bare warehouse with no tutorial.
    if (!w.instantiate(kGamePlayDataTemplate)) return;
    GamePlayParts parts = findGamePlayParts(w);
    // Either flow may be missing. Those present get the same markers, so the level works with
    // whichever one runs.
    for (auto* flow : {parts.flow.get(), parts.survivalFlow.get()}) {
        if (!flow) continue;
        flow->PSpawnHolder = layout.map.playerStarts;
        flow->SSpawnHolder = layout.map.spawningPoints;
        flow->BombSpawnHolder = layout.map.bombPlaces;
    }
    buildTutorialSteps(w, layout, parts);
    // Looked up by type because buildTutorialSteps returns nothing. It is null when that function
    // returned early, and then TutorialStart does nothing.
    auto* tutorial = w.findObjectOfType<levelplay::TutorialHandlerScript>(true);
    auto& start = layout.map.root->addComponent<TutorialStart>();
    start.tutorial = tutorial;
    if (tutorial)
        if (GameObject* dialogue = tutorial->tutorialDialogue.get()) start.next = findIn(dialogue, "BtnGotIt");
}

void registerTutorialScene(World& world) {
    // The template is shared by name, so it is registered only if no other scene has done so
    // already.
    if (!world.hasTemplate(kGamePlayDataTemplate)) registerGamePlayData(world);
    world.registerScene(words::kTutorialScene, buildTutorialScene);
}

}  // namespace scenes
