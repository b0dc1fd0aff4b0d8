// The droids of the robot invasion.
#include "scenes/DroidTemplates.h"

#include "opponents/DroidDestroyer.h"
#include "opponents/DroidHealth.h"
#include "opponents/HoverAttackMoveController.h"
#include "opponents/ParticleSystemController.h"
#include "opponents/ProjectileTargetable.h"
#include "opponents/ScifiBulletDamageHanderScript.h"
#include "opponents/ScifiButtletSFXHAndler.h"
#include "opponents/StaticAttackController.h"
#include "opponents/WheelerAttackMoveController.h"
#include "opponents/WheelerMovementMotor.h"
#include "platform/ai/DroidBrain.h"
#include "platform/ai/DroidSight.h"
#include "platform/ai/DroidWeapon.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/effects/ParticleEmitter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/playercontroller.h"
#include "scenes/DroidLooks.h"
#include "scenes/LookParts.h"
#include "words/Layers.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;
using namespace opponents;

namespace {

// Builds the droids, their wrecks, the laser shot and the explosion as object trees, and registers
// a builder for each under its template name. The droid builders share one path: droidRoot makes
// the root with health and sight, the visible parts go on with a hit volume, then come motor,
// weapon and controller. Objects refer to what they spawn later by template name, so those names
// must stay registered. The Shell constants are shared by live droids and wrecks, and
// kDroidSightMask by the sight and both weapons, so a change to either reaches all of them.
const Vec4 kDroidGrey{0.55f, 0.6f, 0.65f, 1.0f};
const Vec4 kDroidDark{0.2f, 0.22f, 0.25f, 1.0f};
const Vec4 kLaserRed{1.0f, 0.2f, 0.15f, 1.0f};

// Other droids and the player's own body do not hide the player or stop a droid's shot.
constexpr int kDroidSightMask = Physics::kDefaultRaycastLayers & ~Physics::layerBit(words::kEnemyLayer);

// The droid's root with its health, brain and sight; its collider where the player's shots hit it.
DroidHealth& droidRoot(World& w, GameObject& root, float health, Vec3 eyes) {
    // Returns the health component so that each builder can choose its own end: a wreck in debris,
    // or an explosion.
    root.setLayer(words::kEnemyLayer);
    auto& hp = root.addComponent<DroidHealth>();
    hp.maxHealth = hp.health = health;
    root.addComponent<DroidBrain>();
    auto& sight = root.addComponent<DroidSight>();
    sight.playerTag = words::kDroidsPlayerTag;
    sight.sightBlockMask = kDroidSightMask;
    // The eye point is a child of the root, so it moves and turns with the droid but not with a
    // head or turret that turns on top.
    GameObject& eye = w.createObject("Eyes", &root.transform());
    eye.transform().setLocalPosition(eyes);
    sight.eyes = &eye;
    return hp;
}

// The collider's size is given apart from the drawn size, so hits can be more generous than the
// looks.
void hitVolume(GameObject& o, Vec3 size) {
    o.setTag(words::kDroidsAITag);
    o.setLayer(words::kEnemyLayer);
    o.addComponent<BoxCollider>().setSize(size);
}

// The weapon component sits on the root while aim names the piece whose facing counts: the turret
// box on the wheeled droid, the root itself on the drone. muzzleAt is measured from that piece.
DroidGatling& gatling(World& w, GameObject& root, GameObject& aim, Vec3 muzzleAt) {
    auto& gun = root.addComponent<DroidGatling>();
    gun.aim = &aim;
    GameObject& barrel = lookJoint(w, aim, "Barrel", muzzleAt);
    dressGatlingBarrel(w, barrel);
    gun.barrel = &barrel;
    // The barrel joint doubles as the muzzle, so shots leave from wherever the aiming piece has
    // carried it.
    gun.muzzle = &barrel;
    gun.range = 14.0f;
    gun.fireAngle = 25.0f;
    // Four shots a second is one every 0.25 s.
    gun.shotsPerSecond = 4.0f;
    gun.spreadDegrees = 3.0f;
    gun.hitMask = kDroidSightMask;
    gun.hitTag = words::kDroidsPlayerTag;
    gun.hitMessage = kGatlingHitMessage;
    return gun;
}

// The droids' shells with their looks: the wheeled droid's body box and gun turret, the turret's post
// and turning head. The wrecks are made of the same, so a wreck takes the droid's place part for part.
struct Shell {
    const char* name;
    Shape kind;
    // The centre and full size, measured from the root. The wheeler's body at 0.8 m, 0.7 m high,
    // spans 0.45 to 1.15 m.
    Vec3 at, size;
    Vec4 color;
    void (*dress)(World&, GameObject&);
};
const Shell kWheelerBody{"Body", Shape::Box, {0.0f, 0.8f, 0.0f}, {0.8f, 0.7f, 1.0f}, kDroidGrey, dressWheelerBody};
const Shell kGunTurret{"Turret", Shape::Box, {0.0f, 1.25f, 0.0f}, {0.4f, 0.25f, 0.5f}, kDroidDark, dressGunTurret};
const Shell kTurretPost{"Body", Shape::Cylinder, {0.0f, 0.6f, 0.0f}, {0.9f, 1.2f, 0.9f}, kDroidGrey, dressTurretPost};
const Shell kTurretHead{"Head", Shape::Box, {0.0f, 1.4f, 0.0f}, {0.6f, 0.4f, 0.7f}, kDroidDark, dressTurretHead};

// The part must exist before it is dressed, since the dress function hangs its details on it.
GameObject& shell(World& w, GameObject& root, const Shell& s) {
    GameObject& o = lookPart(w, root, s.name, s.kind, s.at, s.size, s.color);
    s.dress(w, o);
    return o;
}

// Puts the controller on a child object of its own and returns it, so the caller can still set its
// fields.
template <class Controller>
Controller& controller(World& w, GameObject& root) {
    return w.createObject("Controller", &root.transform()).addComponent<Controller>();
}

GameObject& buildWheeler(World& w) {
    GameObject& root = w.createObject(kWheelerDroid);
    DroidHealth& hp = droidRoot(w, root, 100.0f, {0.0f, 1.0f, 0.3f});
    hp.debris = kWheelerDroidWreck;
    GameObject& body = shell(w, root, kWheelerBody);
    // Taller than the 0.7 m box that is drawn: centred on the body at 0.8 m it reaches 1.25 m, so
    // it takes in the lower half of the gun turret.
    hitVolume(body, {0.8f, 0.9f, 1.0f});
    auto& motor = root.addComponent<WheelerMovementMotor>();
    // The motor holds pointers to the wheel joints, and the spokes are dressed onto those same
    // joints so that they turn with them.
    motor.rightWheel = &lookJoint(w, root, "RightWheel", {0.5f, 0.3f, 0.0f});
    motor.leftWheel = &lookJoint(w, root, "LeftWheel", {-0.5f, 0.3f, 0.0f});
    dressWheel(w, *motor.rightWheel);
    dressWheel(w, *motor.leftWheel);
    GameObject& turret = shell(w, root, kGunTurret);
    gatling(w, root, turret, {0.0f, 0.0f, 0.45f});
    controller<WheelerAttackMoveController>(w, root);
    return root;
}

GameObject& buildHover(World& w) {
    GameObject& root = w.createObject(kHoverDroid);
    DroidHealth& hp = droidRoot(w, root, 60.0f, {0.0f, 0.0f, 0.3f});
    // The drone leaves no wreck: it names an explosion and the mesh to shatter where the other two
    // droids set debris.
    hp.isExplodable = true;
    hp.explosionVFX = kDroidExplosion;
    GameObject& mesh = lookPart(w, root, "Mesh", Shape::Sphere, Vec3(0.0f), Vec3(0.7f), kDroidGrey);
    // The ball carries both the collider and its dressing, so this one pointer covers the whole
    // visible drone apart from the gun barrel.
    hp.meshToBeExplode = &mesh;
    // A box 0.8 m wide around a 0.7 m ball leaves 5 cm to spare on each side.
    hitVolume(mesh, Vec3(0.8f));
    dressHoverBall(w, mesh);
    auto& motor = root.addComponent<DroidHoverMotor>();
    motor.walkingSpeed = 3.0f;
    motor.hoverHeight = 1.3f;
    // Nothing turns on top of the drone, so the root is the aiming piece and the whole drone has
    // to face its target.
    gatling(w, root, root, {0.0f, -0.2f, 0.45f});
    controller<HoverAttackMoveController>(w, root).targetDistanceMin = 3.0f;
    return root;
}

GameObject& buildStatic(World& w) {
    GameObject& root = w.createObject(kStaticDroid);
    DroidHealth& hp = droidRoot(w, root, 120.0f, {0.0f, 1.4f, 0.0f});
    hp.debris = kStaticDroidWreck;
    GameObject& body = shell(w, root, kTurretPost);
    // Centred on the post at 0.6 m, this height reaches 1.55 m and so covers most of the head,
    // which spans 1.2 to 1.6 m and gets no hit volume of its own.
    hitVolume(body, {0.9f, 1.9f, 0.9f});
    GameObject& head = shell(w, root, kTurretHead);
    // The head is 0.7 m deep, so the muzzle lies 0.25 m beyond its front face and moves with it.
    GameObject& muzzle = lookJoint(w, head, "Muzzle", {0.0f, 0.0f, 0.6f});
    dressLaserMuzzle(w, muzzle);
    root.addComponent<DroidMotor>();
    auto& laser = root.addComponent<DroidLaser>();
    laser.aim = &head;
    laser.muzzle = &muzzle;
    laser.range = 20.0f;
    laser.fireAngle = 15.0f;
    // One shot every 2.5 s, against the gatling's four a second.
    laser.shotsPerSecond = 0.4f;
    laser.projectileTemplate = kDroidLaserProjectile;
    auto& turning = controller<StaticAttackController>(w, root);
    // The controller turns the very piece the laser aims with; were they different objects, the
    // shots would not follow the head.
    turning.head = &head;
    turning.rotationSpeed = 3.0f;
    return root;
}

// A wreck: the droid's named parts, burning out; the player walking out of its volume clears it.
GameObject& buildWreck(World& w, const char* name, bool turret) {
    GameObject& root = w.createObject(name);
    // Keeps the 8 m trigger sphere out of the way of rays cast with the default layers.
    root.setLayer(Physics::kIgnoreRaycastLayer);
    auto& volume = root.addComponent<SphereCollider>();
    volume.setTrigger(true);
    volume.setRadius(8.0f);
    auto& body = root.addComponent<Rigidbody>();
    // A kinematic body is not moved by gravity or pushes, so the wreck stays where the droid
    // stood.
    body.setKinematic(true);
    auto& wreck = root.addComponent<DroidDestroyer>();
    wreck.rigidbody = &body;
    wreck.destructionSpeed = 0.5f;
    GameObject& remains = shell(w, root, turret ? kTurretPost : kWheelerBody);
    remains.addComponent<BoxCollider>().setSize({0.8f, 0.7f, 0.8f});
    GameObject& top = shell(w, root, turret ? kTurretHead : kGunTurret);
    // Only the top piece is listed here; the body below it is not.
    wreck.partsToDestroy = {&top};
    GameObject& fire = lookPart(w, root, "Fire", Shape::Sphere, {0.0f, 1.0f, 0.0f}, Vec3(0.5f), kLaserRed);
    fire.addComponent<ParticleEmitter>();
    // Fire and smoke start switched off and are handed to DroidDestroyer, so a new wreck shows
    // neither at first.
    fire.setActive(false);
    wreck.effect = &fire;
    GameObject& smoke = lookPart(w, root, "Smoke", Shape::Sphere, {0.0f, 1.5f, 0.0f}, Vec3(0.8f), kDroidDark);
    smoke.setActive(false);
    wreck.burnEffects = {&smoke};
    return root;
}

GameObject& buildLaserProjectile(World& w) {
    GameObject& root = w.createObject(kDroidLaserProjectile);
    auto& look = root.addComponent<ShapeRenderer>();
    look.shape = Shape::Capsule;
    look.size = {0.1f, 0.5f, 0.1f};
    look.color = kLaserRed;
    auto& shot = root.addComponent<ProjectileTargetable>();
    shot.noise = 0.5f;
    shot.acceleration = 2.0f;
    shot.hitMask = kDroidSightMask;
    shot.explosionTemplate = kDroidExplosion;
    shot.hitTag = words::kDroidsPlayerTag;
    shot.hitMessage = kLaserHitMessage;
    // Nothing sounds merely because the shot was spawned.
    root.addComponent<AudioSource>().playOnAwake = false;
    root.addComponent<ScifiButtletSFXHAndler>();
    return root;
}

GameObject& buildExplosion(World& w) {
    GameObject& root = w.createObject(kDroidExplosion);
    // The emitter starts while the object is being built, so whoever spawns the template need not
    // start it.
    root.addComponent<ParticleEmitter>().play();
    root.addComponent<ParticleSystemController>();
    return root;
}

}  // namespace

// The builders only store each other's names and spawn nothing by them, so the order of these
// lines is free.
void registerDroidTemplates(World& world) {
    world.registerTemplate(kWheelerDroid, buildWheeler);
    world.registerTemplate(kHoverDroid, buildHover);
    world.registerTemplate(kStaticDroid, buildStatic);
    // The wrecks share one builder that takes a name and a kind, so a lambda fits it to the
    // builder's signature.
    world.registerTemplate(kWheelerDroidWreck, [](World& w) -> GameObject& { return buildWreck(w, kWheelerDroidWreck, false); });
    world.registerTemplate(kStaticDroidWreck, [](World& w) -> GameObject& { return buildWreck(w, kStaticDroidWreck, true); });
    world.registerTemplate(kDroidLaserProjectile, buildLaserProjectile);
    world.registerTemplate(kDroidExplosion, buildExplosion);
}

// The order matters, since droids are picked by position: counting from 0, places 4 and 5 hold a
// wheeled droid and a drone.
std::vector<std::string> droidEnemyList() {
    return {kWheelerDroid, kHoverDroid, kStaticDroid, kWheelerDroid, kWheelerDroid, kHoverDroid};
}

GameObject& buildDroidsPlayer(World& w, GameObject& player) {
    GameObject& o = w.createObject("PlayerDamageScifi", &player.transform());
    // Switched off before it gets its tag, so it is not active as a droid target at any point of
    // the build.
    o.setActive(false);
    o.setTag(words::kDroidsPlayerTag);
    o.setLayer(words::kPlayerLayer);
    o.transform().setLocalPosition({0.0f, 1.3f, 0.0f});
    auto& body = o.addComponent<CapsuleCollider>();
    body.setTrigger(true);
    body.setRadius(0.5f);
    body.setHeight(2.0f);
    // The object sits at 1.3 m, so this puts the capsule's middle at 1.0 m, and its 2 m height
    // spans 0 to 2 m above the player's origin.
    body.setCenter({0.0f, -0.3f, 0.0f});
    // Looked up once, here, so the player must already carry its playercontroller when this is
    // called.
    o.addComponent<ScifiBulletDamageHanderScript>().playercontroller = player.getComponent<player::playercontroller>();
    return o;
}

}  // namespace scenes
