// The player's templates.
#include "scenes/PlayerTemplates.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/Camera.h"
#include "platform/effects/CameraShake.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/Canvas.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Ladder.h"
#include "player/PlayerDyingHandlerScript.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"
#include "words/Layers.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;

namespace {

// Builds the player, the two bodies that can replace it on death, and the ladder, and registers a
// builder under each template name so that the world can make them on demand. A builder creates a
// root, hangs named children on it and links them through component fields. In buildPlayer the
// camera, weapon root, sounds and canvas parts come first, because playercontroller is then handed
// references to them. It gets the dead bodies by template name instead, so these aren't built
// along with the player.
GameObject& child(World& w, GameObject& parent, std::string name, Vec3 localPosition = Vec3(0.0f)) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.transform().setLocalPosition(localPosition);
    return o;
}

// The parameters the movement drives on the weapon and head animators.
AnimatorController movementAnimator(const std::string& idle) {
    AnimatorController c;
    // The animator starts as standing on the ground, before the movement has reported anything.
    c.parameters = {{"grounded", AnimatorParameterType::Bool, 1.0f},
                    {"speed", AnimatorParameterType::Float},
                    {"jump", AnimatorParameterType::Bool}};
    c.states = {{idle, 1.0f, true}, {"Walk", 0.6f, true}, {"Jump", 0.8f, false}};
    // Walking starts above a speed of 0.5 and stops below it; at exactly 0.5 neither condition
    // holds and the current state stays. The idle state's name is a parameter, so the weapon and
    // the head can share this graph under different names.
    c.transitions = {{"", "Jump", {{"jump", ConditionMode::If}}},
                     {idle, "Walk", {{"speed", ConditionMode::Greater, 0.5f}}},
                     {"Walk", idle, {{"speed", ConditionMode::Less, 0.5f}}},
                     {"Jump", idle, {{"grounded", ConditionMode::If}}, true, 1.0f}};
    return c;
}

AudioSource& quietSource(GameObject& o) {
    auto& s = o.addComponent<AudioSource>();
    // The source stays silent until something plays a clip on it.
    s.playOnAwake = false;
    return s;
}

// Leaves the alignment as the label type has it, so a caller that needs another one sets it on the
// returned label.
template <class Label>
Label& label(World& w, GameObject& canvas, std::string name, Vec2 anchor, Vec2 position, std::string text,
             Vec2 box = {160.0f, 40.0f}) {
    GameObject& o = child(w, canvas, std::move(name));
    RectTransform::of(o).place(anchor, position, box);
    auto& l = o.addComponent<Label>();
    l.text = std::move(text);
    l.fontSize = 24;
    l.color = Vec4(1.0f);
    return l;
}

// The camera left over the dead player, looking down at the fallen body.
void deadPlayerCamera(World& w, GameObject& root) {
    // From 1.2 up and 1.5 behind, a view tilted down by 30 degrees meets the ground about 2.1
    // ahead, which is roughly 0.6 in front of the body's origin.
    GameObject& cam = child(w, root, "DeadCamera", {0.0f, 1.2f, -1.5f});
    // Carries the same tag as the living player's camera, so a lookup by that tag can find this
    // one after the player is gone.
    cam.setTag(kMainCameraTag);
    cam.transform().setLocalEulerAngles({30.0f, 0.0f, 0.0f});
    cam.addComponent<Camera>().clearFlags = CameraClear::Sky;
    cam.addComponent<AudioListener>();  // the failure's lines are heard after the fall
}

}  // namespace

GameObject& buildPlayer(World& w) {
    AudioClips& clips = w.service<AudioClips>();
    Physics& physics = w.service<Physics>();
    // Names the layer only when it has no name yet, so building another player leaves an existing
    // name alone.
    if (physics.layerName(words::kPlayerLayer).empty())
        physics.setLayerName(words::kPlayerLayer, words::kPlayerLayerName);

    GameObject& root = w.createObject(kPlayerTemplate);
    root.setTag(words::kPlayerTag);
    root.setLayer(words::kPlayerLayer);
    auto& mover = root.addComponent<CharacterController>();
    mover.setRadius(0.4f);
    // A height of 2 around a centre 1 above the origin makes the capsule reach from 0 to 2.
    mover.setHeight(2.0f);
    mover.setCenter({0.0f, 1.0f, 0.0f});  // the object's position is at the feet
    auto& steps = quietSource(root);
    // A second source lets a body sound play without cutting off the movement loop on the first
    // one.
    auto& bodySounds = quietSource(child(w, root, "BodySounds", {0.0f, 1.0f, 0.0f}));

    // The view: yaw on the player, pitch on the camera.
    GameObject& cam = child(w, root, "MainCamera", {0.0f, 1.75f, 0.0f});
    cam.setTag(kMainCameraTag);
    cam.addComponent<Camera>().clearFlags = CameraClear::Sky;
    cam.addComponent<AudioListener>();  // the level's ears: without them nothing is heard
    cam.addComponent<CameraShake>();
    cam.addComponent<player::camerarotate>();

    // Hangs on the camera, so the weapon follows the pitch of the view as well as the player's
    // yaw.
    GameObject& weaponRoot = child(w, cam, "WeaponRoot", {0.2f, -0.25f, 0.4f});
    weaponRoot.addComponent<Animator>().setController(movementAnimator("Idle"));
    // Sits at the camera's own position with no offset, so it moves and turns exactly with the
    // view.
    GameObject& rayfirer = child(w, cam, "rayfirer");
    auto& shots = rayfirer.addComponent<player::raycastfire>();

    // A child of the root and not of the camera, so it turns with the player but does not tilt
    // with the view.
    GameObject& head = child(w, root, "Head", {0.0f, 1.6f, 0.0f});
    head.addComponent<Animator>().setController(movementAnimator("Still"));
    // Where the soldiers aim: the middle of the body, not the feet.
    child(w, root, "Chest", {0.0f, 1.3f, 0.0f});

    // The player's canvas: health, the healing items, the pain overlay and the crosshair.
    GameObject& canvasObject = child(w, root, "PlayerCanvas");
    canvasObject.setTag(words::kPlayerCanvasTag);
    canvasObject.addComponent<Canvas>();
    RectTransform::of(canvasObject).stretch();

    GameObject& pain = child(w, canvasObject, "PainFlash");
    RectTransform::of(pain).stretch();
    auto& painImage = pain.addComponent<Image>();
    // The alpha of 0 keeps the red overlay invisible at the start.
    painImage.color = Vec4(0.8f, 0.0f, 0.0f, 0.0f);
    // The overlay covers the whole screen and would otherwise catch the taps meant for the
    // controls.
    painImage.raycastTarget = false;

    GameObject& crosshair = child(w, canvasObject, "CrossHair");
    // Four ticks and a dot, the same mark as the weapon's, so the two layers read as one.
    RectTransform::of(crosshair).place({0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
    auto& crosshairImage = crosshair.addComponent<Image>();
    crosshairImage.sprite = w.service<Sprites>().add("crosshair", Vec2(32.0f));
    crosshairImage.raycastTarget = false;
    AnimatorController aim;
    aim.parameters = {{"isWalk", AnimatorParameterType::Bool}};
    aim.states = {{"Still", 1.0f, true}, {"Spread", 0.3f, true}};
    // One flag drives both directions: the crosshair spreads while isWalk is set and settles once
    // it is cleared.
    aim.transitions = {{"Still", "Spread", {{"isWalk", ConditionMode::If}}},
                       {"Spread", "Still", {{"isWalk", ConditionMode::IfNot}}}};
    crosshair.addComponent<Animator>().setController(std::move(aim));

    GameObject& bar = child(w, canvasObject, "HealthBar");
    // Top left, under the level number: the bar with its number beside it, then the healing items'
    // counts beside the icon of the weapon in hand.
    RectTransform::of(bar).place({0.0f, 1.0f}, {136.0f, -64.0f}, {240.0f, 20.0f});
    auto& barImage = bar.addComponent<Image>();
    // The filled type lets the bar shrink by a fraction without a change to its rectangle.
    barImage.type = Image::Type::Filled;
    barImage.color = Vec4(0.2f, 0.85f, 0.3f, 1.0f);
    auto& healthText = label<Text>(w, canvasObject, "HealthText", {0.0f, 1.0f}, {304.0f, -64.0f}, "100", {80.0f, 32.0f});
    healthText.alignment = TextAlignment::MiddleLeft;
    auto& kitText =
        label<RichText>(w, canvasObject, "HealthKitCount", {0.0f, 1.0f}, {174.0f, -124.0f}, "0", {60.0f, 40.0f});
    auto& syringeText =
        label<RichText>(w, canvasObject, "SyringeCount", {0.0f, 1.0f}, {242.0f, -124.0f}, "0", {60.0f, 40.0f});

    // Movement and health.
    auto& pc = root.addComponent<player::playercontroller>();
    pc.mycamera = cam;
    pc.myAudioSource = steps;
    pc.myAudioSource2 = bodySounds;
    pc.walkloop = clips.add("walkloop", 0.9f);
    pc.runloop = clips.add("runloop", 0.6f);
    pc.crouchloop = clips.add("crouchloop", 1.2f);
    pc.climbloop = clips.add("climbloop", 1.0f);
    pc.jumpclip = clips.add("jumpclip", 0.4f);
    pc.landclip = clips.add("landclip", 0.3f);
    pc.falldamage = 50.0f;
    pc.weaponroot = weaponRoot;
    pc.head = head;
    // Takes the player's own bit out of the default layers, so that rays cast with this mask pass
    // through the player. With layer bits 1111 and a player bit of 0100, the mask becomes 1011.
    pc.mask = Physics::kDefaultRaycastLayers & ~Physics::layerBit(words::kPlayerLayer);
    // Relies on the Animator added to the crosshair above; fetched any earlier, it would be null.
    pc.crossHairAnimator = crosshair.getComponent<Animator>();
    pc.healthtext = healthText;
    pc.hurtsounds = {clips.add("hurt0", 0.5f), clips.add("hurt1", 0.5f), clips.add("hurt2", 0.6f)};
    pc.painflashtexture = painImage;
    pc.recoilCamera = cam;
    pc.rFire = shots;
    // Both bodies are given by template name, so these names must be among those that
    // registerPlayerTemplates registers.
    pc.Deadplayer = kDeadPlayerTemplate;
    pc.TDM_Deadplayer = kTDMDeadPlayerTemplate;
    pc.healthKitAmount = 2;
    // The label is set by hand to agree with the starting amount above, so change the two
    // together.
    kitText.text = "2";
    pc.healthKitAmountText = kitText;
    pc.syringeAmountText = syringeText;
    pc.healthBar = barImage;

    root.addComponent<player::playerrotate>();
    root.addComponent<player::weaponselector>();
    return root;
}

GameObject& buildDeadPlayer(World& w) {
    GameObject& root = w.createObject(kDeadPlayerTemplate);
    root.setTag(words::kDeadPlayerTag);
    deadPlayerCamera(w, root);
    // The fall: the play HUD goes first, then the failure screen (or the survival rank).
    AnimatorController fall;
    // Both events fall within the state's length of 3.0, at 0.5 and 2.5. They are given as plain
    // strings that the compiler can't check, so keep them in step with the operations they name.
    fall.states = {{"Die", 3.0f, false, 1.0f,
                    {{0.5f, false, "HideOtherUI"}, {2.5f, false, "TriggerMissionFailedScreen"}}}};
    root.addComponent<Animator>().setController(std::move(fall));
    root.addComponent<player::PlayerDyingHandlerScript>();
    return root;
}

// Uses the same camera and fall as the other body, but its state has no events and there is no
// PlayerDyingHandlerScript, so this body does not bring up the failure screen.
GameObject& buildTDMDeadPlayer(World& w) {
    GameObject& root = w.createObject(kTDMDeadPlayerTemplate);
    root.setTag(words::kDeadPlayerTag);
    deadPlayerCamera(w, root);
    AnimatorController fall;
    fall.states = {{"Die", 3.0f, false}};
    root.addComponent<Animator>().setController(std::move(fall));
    return root;
}

GameObject& buildLadder(World& w, float height) {
    GameObject& root = w.createObject(kLadderTemplate);
    root.setLayer(Physics::kIgnoreRaycastLayer);  // a climber may still crouch and stand in it
    auto& volume = root.addComponent<BoxCollider>();
    // As a trigger the volume reports a climber without blocking the way.
    volume.setTrigger(true);
    volume.setSize({1.2f, height, 1.0f});
    // The box is centred at half its height, so it stands on the root's position: a height of 6
    // gives a centre at 3 and a span from 0 to 6, matching the two end markers below.
    volume.setCenter({0.0f, height / 2.0f, 0.0f});
    GameObject& bottom = child(w, root, "ladderBottom", {0.0f, 0.0f, 0.0f});
    GameObject& top = child(w, root, "ladderTop", {0.0f, height, 0.0f});
    auto& ladder = root.addComponent<player::Ladder>();
    ladder.ladderBottom = bottom;
    ladder.ladderTop = top;
    return root;
}

// Must run before anything asks the world for one of these templates; the builders themselves run
// later, when a template is made.
void registerPlayerTemplates(World& world) {
    world.registerTemplate(kPlayerTemplate, [](World& w) -> GameObject& { return buildPlayer(w); });
    world.registerTemplate(kDeadPlayerTemplate, [](World& w) -> GameObject& { return buildDeadPlayer(w); });
    world.registerTemplate(kTDMDeadPlayerTemplate, [](World& w) -> GameObject& { return buildTDMDeadPlayer(w); });
    // Passes the world alone, so a ladder made from the template has the default height of
    // buildLadder's declaration; another height needs a direct call.
    world.registerTemplate(kLadderTemplate, [](World& w) -> GameObject& { return buildLadder(w); });
}

}  // namespace scenes
