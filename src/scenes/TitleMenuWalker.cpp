// The walk-through's walker: a navigation agent with the first-person camera, the walking head bob
// and the five weapon models, each with its named clips, sounds and muzzle flash.
#include <string>

#include "menuscene/MMActionManagerScript.h"
#include "menuscene/MMPlayerWeaponHandler.h"
#include "menuscene/MMWeaponsSoundHandler.h"
#include "menuscene/PlayerMOvementInMMScript.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/Headbobber.h"
#include "scenes/TitleMenuWalkSet.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;
using menuscene::MMPlayerWeaponHandler;

namespace {

// Assembles the walker from the ground up: a root with the navigation agent and body, a head with
// the camera and bob, and under the head a holder with one model for each row of a weapon table.
// The parts are then linked to the weapon handler, the movement script and the action manager on
// the root. The table's order runs through everything, since models, clips and muzzles are picked
// by row number. The caller gets the root and the muzzles, and adds the route's points and stops
// itself.
constexpr float kEyeHeight = 1.6f;
const Vec3 kWeaponPosition{0.2f, -0.2f, 0.62f};

// One weapon model: its clips by name, with the events its sounds and the hand-over hang on.
struct WeaponModel {
    const char* name;
    Vec3 size;
    Vec4 color;
    const char* ready;
    const char* fire;
    float fireLength;
    const char* reload;
    const char* hide;  // empty: the model borrows another's put-away clip
    // Prefix of the three sound names: "pdr" gives "pdrFire", "pdrReady" and "pdrReload".
    const char* sound;
};

// PDR, SMG and Carbine have to stay rows 0, 1 and 2: the links below use these numbers, and the
// walk set turns its Weapon value into an index into the muzzles.
const WeaponModel kModels[] = {
    {"PDR", {0.09f, 0.14f, 0.42f}, {0.15f, 0.15f, 0.17f, 1}, "PDRready", "PDRfire", 0.12f, "PDRreload", "PDRhide", "pdr"},
    {"SMG", {0.08f, 0.16f, 0.5f}, {0.2f, 0.22f, 0.2f, 1}, "smgready_1", "smgfire_1", 0.08f, "smgreload_1", "smghide_1", "smg"},
    {"Carbine", {0.08f, 0.13f, 0.75f}, {0.3f, 0.25f, 0.18f, 1}, "carbineReady", "carbineFire", 0.15f, "carbineReload",
     "carbineHide", "carbine"},
    {"Thumper", {0.16f, 0.18f, 0.55f}, {0.25f, 0.3f, 0.2f, 1}, "thumperready_1", "thumperfire_1", 0.6f, "thumperreload2",
     "thumperHide_1", "thumper"},
    {"Scrifle", {0.08f, 0.12f, 0.85f}, {0.35f, 0.32f, 0.25f, 1}, "SCrifleReady_1", "SCrifleFire_1", 0.14f, "SCrifleReload_1",
     "", "scrifle"},
};

// Plain pointers used only while the walker is put together; the lasting links are the component
// fields set from them.
struct BuiltModel {
    GameObject* model = nullptr;
    Animation* clips = nullptr;
    menuscene::MMWeaponsSoundHandler* sounds = nullptr;
    GameObject* muzzle = nullptr;
};

BuiltModel buildModel(World& w, GameObject& holder, const WeaponModel& m) {
    auto& registry = w.service<AudioClips>();
    GameObject& model = w.createObject(m.name, &holder.transform());
    auto& look = model.addComponent<ShapeRenderer>();
    look.size = m.size;
    // Puts the box's back end 0.1 behind the model's origin whatever its length. The PDR, 0.42
    // long, is centred at 0.11 and reaches from -0.1 to 0.32; its muzzle at 0.37 sits 0.05 beyond
    // the front.
    look.offset = Vec3(0.0f, 0.0f, m.size.z * 0.5f - 0.1f);
    look.color = m.color;
    look.castShadows = false;
    model.addComponent<AudioSource>().playOnAwake = false;

    auto& clips = model.addComponent<Animation>();
    clips.clip = m.ready;  // drawn each time the model is shown
    clips.addClip({m.ready, 0.4f, WrapMode::Once, {{0.0f, "TriggerReadySFX"}}});
    clips.addClip({m.fire, m.fireLength, WrapMode::Once, {{0.0f, "TriggerFireSFX"}}});
    clips.addClip({m.reload, 1.5f, WrapMode::Once, {{0.1f, "TriggerReloadSFX"}}});
    // The hand-over event comes just before the clip ends, when the weapon is almost put away. A
    // model with an empty hide name gets neither the clip nor the event.
    if (*m.hide) clips.addClip({m.hide, 0.4f, WrapMode::Once, {{0.38f, "SetNextWeapon"}}});

    GameObject& muzzle = w.createObject("Muzzle", &model.transform());
    muzzle.transform().setLocalPosition(Vec3(0.0f, 0.02f, m.size.z - 0.05f));
    auto& flash = muzzle.addComponent<ShapeRenderer>();
    flash.shape = Shape::Sphere;
    flash.size = Vec3(0.12f);
    flash.color = {1.0f, 0.8f, 0.3f, 0.9f};
    flash.castShadows = false;
    muzzle.setActive(false);

    auto& sounds = model.addComponent<menuscene::MMWeaponsSoundHandler>();
    const std::string s = m.sound;
    sounds.fireSfx = registry.add(s + "Fire", 0.3f);
    sounds.readySFX = registry.add(s + "Ready", 0.4f);
    sounds.reloadSFX = registry.add(s + "Reload", 0.9f);
    sounds.muzzle = muzzle;
    return {&model, &clips, &sounds, &muzzle};
}

}  // namespace

WalkSetWalker buildWalkSetWalker(World& w, Vec3 at, float yawDegrees) {
    auto& registry = w.service<AudioClips>();
    GameObject& root = w.createObject("MMWalker");
    root.setTag(words::kPlayerTag);
    root.transform().setPosition(at);
    root.transform().setRotation(math::quatFromEuler(Vec3(0.0f, yawDegrees, 0.0f)));
    auto& agent = root.addComponent<NavMeshAgent>();
    // The walk set's route counts on this speed: from its last stop to its first are 18 m, about
    // 3.6 s, while the route needs 2.5 s to come back.
    agent.speed = 5.0f;
    agent.acceleration = 20.0f;
    agent.angularSpeed = 360.0f;
    agent.radius = 0.4f;
    agent.height = 1.8f;
    // A moving body, so that the stops' volumes feel it pass.
    root.addComponent<Rigidbody>().setKinematic(true);
    auto& body = root.addComponent<CapsuleCollider>();
    body.setRadius(0.4f);
    body.setHeight(1.8f);
    // Half the height, so the capsule stands on the root's origin at the feet.
    body.setCenter(Vec3(0.0f, 0.9f, 0.0f));

    GameObject& head = w.createObject("Head", &root.transform());
    head.setTag(kMainCameraTag);
    head.transform().setLocalPosition(Vec3(0.0f, kEyeHeight, 0.0f));
    auto& camera = head.addComponent<Camera>();
    camera.backgroundColor = {0.55f, 0.68f, 0.82f, 1.0f};
    camera.fieldOfView = 62.0f;
    head.addComponent<AudioSource>().playOnAwake = false;
    auto& bob = head.addComponent<player::Headbobber>();
    // The same height as the head's own position, so the bob swings about eye level.
    bob.midpoint = kEyeHeight;
    bob.bobbingAmount = 0.05f;
    bob.v = 1.0f;  // the walker always walks forward
    bob.footsteps = {registry.add("footstepConcrete1", 0.3f), registry.add("footstepConcrete2", 0.3f)};

    GameObject& holder = w.createObject("Weapons", &head.transform());
    holder.transform().setLocalPosition(kWeaponPosition);
    BuiltModel built[std::size(kModels)];
    for (size_t i = 0; i < std::size(kModels); ++i) built[i] = buildModel(w, holder, kModels[i]);
    // The walk hands the PDR to the SMG, the SMG to the carbine and the carbine back to the PDR.
    built[0].sounds->nextWeaponModel = built[1].model;
    built[1].sounds->nextWeaponModel = built[2].model;
    built[2].sounds->nextWeaponModel = built[0].model;
    // Starts at 1 to leave the PDR as the one weapon shown, matching the walk set's first stops.
    for (size_t i = 1; i < std::size(kModels); ++i) built[i].model->setActive(false);

    auto& weapons = root.addComponent<MMPlayerWeaponHandler>();
    weapons.pdrModel = built[0].model;
    weapons.pdrAnimation = built[0].clips;
    weapons.smgAnimator = built[1].clips;
    weapons.carbineAnimator = built[2].clips;
    weapons.thumperAnim = built[3].clips;
    weapons.scrifleAniamtor = built[4].clips;
    WalkSetWalker walker{&root, {}};
    // Both lists are filled in table order, so one number means the same weapon in each.
    for (const BuiltModel& b : built) {
        weapons.weaponsMuzzle.emplace_back(b.muzzle);
        walker.muzzles.push_back(b.muzzle);
    }

    auto& walk = root.addComponent<menuscene::PlayerMOvementInMMScript>();
    walk.headBobber = bob;
    auto& director = root.addComponent<menuscene::MMActionManagerScript>();
    director.headBob = bob;
    director.agent = agent;
    for (GameObject* m : walker.muzzles) director.weaponsMuzzles.emplace_back(m);
    return walker;
}

}  // namespace scenes
