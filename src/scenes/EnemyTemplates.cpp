// The enemy templates.
#include "scenes/EnemyTemplates.h"

#include <memory>

#include "opponents/BulletScript.h"
#include "opponents/EnemyMovement.h"
#include "opponents/EnemyWrapperScript.h"
#include "opponents/HealthScript.h"
#include "opponents/HitBox.h"
#include "opponents/LookAtPlayerScript.h"
#include "platform/ai/AIAimRotator.h"
#include "platform/ai/AIAnimationDriver.h"
#include "platform/ai/AIBullet.h"
#include "platform/ai/AIController.h"
#include "platform/ai/AIGun.h"
#include "platform/ai/AISoundSet.h"
#include "platform/ai/AITarget.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PoseParameters.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/effects/MinimapMarker.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/LevelPickUps.h"
#include "scenes/RobotLooks.h"
#include "scenes/SoldierLooks.h"
#include "words/Layers.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;
using opponents::HealthScript;

namespace {

using P = AnimatorParameterType;

// Builds soldiers, robots, their bullet, the coin burst and the weapon pickup, and registers them
// by name. Soldiers come from one builder fed by a SoldierKind, robots from another switched by a
// melee flag; both make a root for the AI and a Body child for the visible, hittable parts. The
// parts are joined by plain pointers set during the build, so an object must be made before it is
// linked: the head, for instance, before the aim point. hitBox ties each body part to the one
// HealthScript, and wrap adds the health bar, smoke and drops at the end.
constexpr float kLongAgo = -1000.0f;  // the time of a shot or hit that never was

// What a soldier template is made of.
struct SoldierKind {
    // The defaults below are the ordinary enemy rifle soldier, so a variant states only what
    // differs. Changing a default also changes the rifle soldiers of both teams, and the boss
    // wherever it sets no value of its own.
    const char* name;
    int team = AITarget::kTeamB;
    float health = 100.0f;
    float shields = 25.0f;
    bool shieldsBlockDamage = false;
    bool isboss = false;
    Vec4 color{0.25f, 0.3f, 0.2f, 1.0f};
    float fightDistance = 12.0f;
    float shotsPerSecond = 5.0f;
    // Four shots at five a second make a burst of about 0.8 s.
    int burstLength = 4;
    float spreadDegrees = 3.0f;
    float bulletDamage = 8.0f;
};

// Built on the first call and then shared by every soldier. It is handed out as const, because a
// change for one soldier would be a change for all.
std::shared_ptr<const AnimatorController> soldierAnimations() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        // The two time parameters start far in the past; with a default of 0, a soldier made near
        // the start of the game could look as if it had just fired or been hit.
        c->parameters = {{"Engaging", P::Bool},         {"Forwards", P::Float},
                         {"Speed", P::Float},           {"Stagger", P::Trigger},
                         {"isDie", P::Trigger},         {pose::kCrouch, P::Bool},
                         {pose::kFiredAt, P::Float, kLongAgo}, {pose::kHitAt, P::Float, kLongAgo}};
        c->states = {{"Idle", 1.0f, true}, {"Run", 0.8f, true}, {"Stagger", 0.6f}, {"Die", 1.2f}};
        // An empty source name means any state, so death and stagger can interrupt whatever is
        // playing. Stagger returns to Idle by itself once its clip has played through. Speed above
        // 0.2 starts the run and below 0.2 ends it; at exactly 0.2 neither condition holds and the
        // state stays.
        c->transitions = {{"", "Die", {{"isDie"}}},
                          {"", "Stagger", {{"Stagger"}}},
                          {"Stagger", "Idle", {}, true, 1.0f},
                          {"Idle", "Run", {{"Speed", ConditionMode::Greater, 0.2f}}},
                          {"Run", "Idle", {{"Speed", ConditionMode::Less, 0.2f}}}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// Melee and shotgun robots share the same parameters and transitions and differ only in the Attack
// state.
std::shared_ptr<const AnimatorController> robotAnimations(bool melee) {
    auto make = [](bool isMelee) {
        auto c = std::make_shared<AnimatorController>();
        c->parameters = {{"walk", P::Trigger},   {"idle", P::Trigger},     {"attack", P::Trigger},
                         {"isDie", P::Trigger},  {"Stagger", P::Trigger},  {"Engaging", P::Bool},
                         {"Forwards", P::Float}, {"Speed", P::Float},   {pose::kHitAt, P::Float, kLongAgo}};
        // The strings are the events fired part-way through the attack, by which the animation
        // drives the robot's own script. They must match the receiver's spelling, odd as it is. In
        // both variants CheckNavMeshStatus comes last, at 0.95, after the event that ends the
        // attack.
        AnimatorState attack = isMelee ? AnimatorState{"Attack", 1.0f, false, 1.0f,
                                                       {{0.3f, true, "PlayMeeleAttackSoundEffect"},
                                                        {0.8f, true, "EndAttackMeleeRobot"},
                                                        {0.95f, true, "CheckNavMeshStatus"}}}
                                       : AnimatorState{"Attack", 1.2f, false, 1.0f,
                                                       {{0.5f, true, "EndAttakShortGunRobot"},
                                                        {0.95f, true, "CheckNavMeshStatus"}}};
        c->states = {{"Walk", 1.0f, true}, {"Idle", 1.0f, true}, attack, {"Die", 1.0f}};
        // A lingering "attack" never lifts a dead robot: attacks start from walking or standing only.
        c->transitions = {{"", "Die", {{"isDie"}}},
                          {"Walk", "Attack", {{"attack"}}},
                          {"Idle", "Attack", {{"attack"}}},
                          {"Attack", "Walk", {}, true, 1.0f},
                          {"Walk", "Idle", {{"idle"}}},
                          {"Idle", "Walk", {{"walk"}}}};
        return std::shared_ptr<const AnimatorController>(c);
    };
    // Both controllers are made on the first call, whichever kind asks, and are then shared by all
    // robots of their kind.
    static const auto meleeController = make(true);
    static const auto shotgunController = make(false);
    return melee ? meleeController : shotgunController;
}

// The position is relative to the parent, so offsets add up along a chain of parts.
GameObject& part(World& w, GameObject& parent, const char* name, Vec3 at) {
    GameObject& o = w.createObject(name, &parent.transform());
    o.transform().setLocalPosition(at);
    return o;
}

// Adds only what is drawn; a part that should be hit needs a collider as well, as hitBox gives it.
ShapeRenderer& shape(GameObject& o, Shape kind, Vec3 size, Vec4 color) {
    auto& r = o.addComponent<ShapeRenderer>();
    r.shape = kind;
    r.size = size;
    r.color = color;
    return r;
}

// A hit box: a solid shape on the enemy layer, on a kinematic body that a ragdoll death lets go.
opponents::HitBox& hitBox(World& w, GameObject& body, const char* name, Vec3 at, Vec3 size, bool head,
                          float multiplier, Vec4 color, HealthScript& health) {
    GameObject& o = part(w, body, name, at);
    // The tag tells a headshot from a body hit, so it has to agree with the head flag that also
    // picks the shape.
    o.setTag(head ? words::kHeadshotTag : words::kHitBoxTag);
    o.setLayer(words::kEnemyLayer);
    if (head) {
        // The radius comes from the x size alone, so a head should be given equal sides: 0.28
        // gives a radius of 0.14.
        o.addComponent<SphereCollider>().setRadius(size.x * 0.5f);
        shape(o, Shape::Sphere, size, color);
    } else {
        o.addComponent<BoxCollider>().setSize(size);
        shape(o, Shape::Box, size, color);
    }
    auto& rb = o.addComponent<Rigidbody>();
    // While kinematic, the boxes follow the animated body and do not fall away from it.
    rb.setKinematic(true);
    rb.setMass(10.0f);
    // The health script collects the body of each box, so a part made without hitBox would be left
    // out when a ragdoll death lets them go.
    health.rigidbodies.emplace_back(&rb);
    auto& box = o.addComponent<opponents::HitBox>();
    box.damageMultiplyer = multiplier;
    // All boxes of one enemy point at the same health; they differ only in their multiplier, such
    // as 0.75 for a soldier's legs and 2 for a head.
    box.myScript = &health;
    return box;
}

// The floating bar, smoke, coin point and the wrapper's links, shared by soldiers and robots.
void wrap(World& w, GameObject& root, GameObject& body, opponents::EnemyWrapperScript& wrapper, float barHeight) {
    GameObject& canvas = part(w, root, "HBCanvas", {0, barHeight, 0});
    // The bar starts hidden, and the wrapper holds the pointer needed to show it.
    canvas.setActive(false);
    canvas.addComponent<Canvas>().worldSpace = true;  // the bar floats over the enemy
    auto& turner = canvas.addComponent<opponents::LookAtPlayerScript>();
    // The script turns the very canvas it sits on, so the bar inside turns along with it.
    turner.HB = &canvas;
    GameObject& bar = part(w, canvas, "Bar", {0, 0, 0});
    auto& fill = bar.addComponent<Image>();
    // A filled image can be drawn in part, which lets the bar shrink as health falls.
    fill.type = Image::Type::Filled;
    fill.color = {0.9f, 0.1f, 0.1f, 1.0f};
    GameObject& smoke = part(w, root, "Smoke", {0, 1.0f, 0});
    smoke.setActive(false);
    shape(smoke, Shape::Sphere, Vec3(1.2f), {0.5f, 0.5f, 0.5f, 0.6f});
    // The coin point, like the smoke and the bar, hangs from the root and not from the body, so it
    // does not belong to the object the AI controller is given to remove after death.
    GameObject& coins = part(w, root, "CoinPoint", {0, 1.0f, 0});

    wrapper.HBCanvas = &canvas;
    wrapper.hBar = &fill;
    wrapper.coinVFX = kEnemyCoinBurst;
    wrapper.coinVFXSpawnPoint = &coins;
    wrapper.smokeVFX = &smoke;
    wrapper.weaponPickup = kWeaponPickupDrop;
    // The wrapper's Enemy is the body child, not the root that carries the scripts.
    wrapper.Enemy = &body;
}

// Used for enemies, bosses and friends alike; everything that sets them apart comes in through
// kind.
GameObject& buildSoldier(World& w, const SoldierKind& kind) {
    auto& clips = w.service<AudioClips>();
    GameObject& root = w.createObject(kind.name);
    root.setTag(words::kEnemyTag);
    root.setLayer(words::kEnemyLayer);

    GameObject& body = part(w, root, "Body", {0, 0, 0});
    body.setLayer(words::kEnemyLayer);
    GameObject& arm = part(w, body, "GunArm", {0.2f, 1.35f, 0.2f});
    GameObject& gunModel = part(w, arm, "Gun", {0, 0, 0.25f});
    shape(gunModel, Shape::Box, {0.08f, 0.12f, 0.6f}, {0.1f, 0.1f, 0.1f, 1.0f});
    // Kinematic so that the gun stays in the hand; with a body of its own it can later be let go
    // apart from the soldier.
    gunModel.addComponent<Rigidbody>().setKinematic(true);
    // The offsets add up: 0.2 + 0.25 + 0.35 puts the muzzle 0.8 m ahead of the body's origin, at a
    // height of 1.35 m.
    GameObject& muzzle = part(w, gunModel, "Muzzle", {0, 0, 0.35f});

    // The AI.
    auto& agent = root.addComponent<NavMeshAgent>();
    agent.speed = 3.2f;
    agent.radius = 0.4f;
    agent.height = 1.9f;
    auto& animator = root.addComponent<Animator>();
    animator.setController(soldierAnimations());
    auto& source = root.addComponent<AudioSource>();
    source.playOnAwake = false;
    auto& sounds = root.addComponent<AISoundSet>();
    sounds.fireClip = clips.add("soldierFire", 0.25f);
    sounds.hurtClip = clips.add("soldierHurt", 0.5f);
    sounds.shieldBreakClip = clips.add("soldierShieldBreak", 0.6f);
    auto& target = root.addComponent<AITarget>();
    target.team = kind.team;
    auto& finder = root.addComponent<AITargetFinder>();
    auto& controller = root.addComponent<AIController>();
    controller.fightDistance = kind.fightDistance;
    controller.body = &body;
    // The body stays for 6 s after the death before it is removed.
    controller.bodyRemovalDelay = 6.0f;
    root.addComponent<AIAnimationDriver>();
    auto& gun = root.addComponent<AIGun>();
    gun.bulletTemplate = kSoldierBullet;
    gun.muzzle = &muzzle;
    gun.shotsPerSecond = kind.shotsPerSecond;
    gun.burstLength = kind.burstLength;
    gun.spreadDegrees = kind.spreadDegrees;
    auto& rotator = root.addComponent<AIAimRotator>();
    // The gun and muzzle are children of the arm, so turning this one pivot aims all three.
    rotator.pivot = &arm;

    // What the game adds: health, hit boxes, the wrapper.
    auto& health = root.addComponent<HealthScript>();
    health.health = kind.health;
    health.shields = kind.shields;
    health.shieldsBlockDamage = kind.shieldsBlockDamage;
    // These links let the health script reach the parts of the AI that a death or stagger must
    // stop. They point at components on this same root.
    health.myTargetScript = &finder;
    health.myAIBaseScript = &controller;
    health.rotateToAimGunScript = &rotator;
    health.animator = &animator;
    health.gunScript = &gun;
    // The id of the opposing side: 0 for a team B soldier, 1 for any other.
    health.killByTeamID = kind.team == AITarget::kTeamB ? 0 : 1;
    health.canStagger = true;
    health.staggerThreshhold = 20.0f;
    health.staggerOdds = 0.3f;
    const Vec4 skin{0.85f, 0.7f, 0.55f, 1.0f};
    // The boxes stack up from the ground: legs 0 to 0.9 m, torso 0.85 to 1.55 m, head 1.58 to 1.86
    // m. Legs and torso overlap by 5 cm, so no shot slips between them, and the whole fits the
    // agent's height of 1.9 m.
    auto& legs = hitBox(w, body, "Legs", {0, 0.45f, 0}, {0.45f, 0.9f, 0.3f}, false, 0.75f, kind.color, health);
    auto& torso = hitBox(w, body, "Torso", {0, 1.2f, 0}, {0.55f, 0.7f, 0.32f}, false, 1.0f, kind.color, health);
    auto& head = hitBox(w, body, "Head", {0, 1.72f, 0}, Vec3(0.28f), true, 2.0f, skin, health);
    // The dressing hangs on finished hit boxes and the arm, so it has to come after them. The last
    // colour marks the side: red for team B, blue otherwise.
    dressSoldier(w, {&legs.gameObject(), &torso.gameObject(), &head.gameObject(), &arm, kind.color,
                     kind.team == AITarget::kTeamB ? Vec4(0.85f, 0.12f, 0.1f, 1.0f) : Vec4(0.15f, 0.45f, 0.95f, 1.0f)});
    // Set only now because the head did not exist when the target and finder were added. The head
    // is both where others aim and where this soldier sees from.
    target.aimPoint = &head.gameObject();
    finder.eyes = &head.gameObject();

    auto& wrapper = root.addComponent<opponents::EnemyWrapperScript>();
    wrapper.isboss = kind.isboss;
    // A boss is not counted as an ordinary enemy as well: a team B boss sets isboss alone, a rifle
    // soldier of team B isenemy, and one of team A isfriend.
    wrapper.isenemy = !kind.isboss && kind.team == AITarget::kTeamB;
    wrapper.isfriend = kind.team == AITarget::kTeamA;
    // At 2.3 m the bar floats 0.44 m above the top of the head.
    wrap(w, root, body, wrapper, 2.3f);
    wrapper.enemyWeapon = &gunModel;

    auto& marker = root.addComponent<MinimapMarker>();
    // The minimap goes by team alone, so a boss gets the same red mark as any enemy.
    marker.kind = kind.team == AITarget::kTeamB ? MarkerKind::Enemy : MarkerKind::Friend;
    marker.color = kind.team == AITarget::kTeamB ? Vec4(0.9f, 0.1f, 0.1f, 1.0f) : Vec4(0.1f, 0.6f, 0.9f, 1.0f);
    return root;
}

// The melee flag picks the animations, speed, reach, health, damage, colour and sound; the rest of
// the build is common to both kinds.
GameObject& buildRobot(World& w, const char* name, bool melee) {
    auto& clips = w.service<AudioClips>();
    GameObject& root = w.createObject(name);
    root.setTag(words::kEnemyTag);
    root.setLayer(words::kEnemyLayer);
    GameObject& body = part(w, root, "Body", {0, 0, 0});
    body.setLayer(words::kEnemyLayer);

    auto& agent = root.addComponent<NavMeshAgent>();
    agent.speed = melee ? 3.8f : 3.0f;
    agent.radius = 0.5f;
    // The same distances as AttackDistance further down, so the robot comes to a halt just where
    // it can attack. Change them together: a longer stop would leave it standing out of reach.
    agent.stoppingDistance = melee ? 2.2f : 8.0f;
    auto& animator = root.addComponent<Animator>();
    animator.setController(robotAnimations(melee));
    auto& source = root.addComponent<AudioSource>();
    source.playOnAwake = false;
    auto& sounds = root.addComponent<AISoundSet>();
    sounds.hurtClip = clips.add("robotHurt", 0.4f);
    auto& target = root.addComponent<AITarget>();
    target.team = AITarget::kTeamB;
    // The walker moves the robot; the controller only takes it out of the fight at its death.
    auto& controller = root.addComponent<AIController>();
    controller.steering = false;
    controller.body = &body;
    controller.bodyRemovalDelay = 5.0f;
    root.addComponent<AIAnimationDriver>();  // the walk's speed, for the stride

    auto& health = root.addComponent<HealthScript>();
    health.health = melee ? 150.0f : 120.0f;
    // Robots have no shields, and no finder, gun or aim rotator either, so those links of the
    // health script are not set here.
    health.shields = 0.0f;
    health.myAIBaseScript = &controller;
    health.animator = &animator;
    health.killByTeamID = 0;
    // One colour for both the chassis and its dressing, so the added parts match the box beneath.
    const Vec4 metal = melee ? Vec4(0.55f, 0.55f, 0.6f, 1.0f) : Vec4(0.4f, 0.45f, 0.35f, 1.0f);
    auto& chassis = hitBox(w, body, "Chassis", {0, 0.9f, 0}, {0.8f, 1.2f, 0.6f}, false, 1.0f, metal, health);
    auto& head = hitBox(w, body, "Head", {0, 1.75f, 0}, Vec3(0.4f), true, 2.0f, {0.9f, 0.3f, 0.1f, 1.0f}, health);
    dressRobot(w, {&chassis.gameObject(), &head.gameObject(), melee, metal});
    // The head is linked twice: the health script holds it as Head, and others take it as their
    // aim point.
    health.Head = &head.gameObject();
    target.aimPoint = &head.gameObject();

    auto& walker = root.addComponent<opponents::EnemyMovement>();
    walker.enemy.enemyName = name;
    walker.enemy.enemyType = melee ? opponents::EnemyType::MeleeRobot : opponents::EnemyType::ShortGunRobot;
    walker.enemy.playerDamage = melee ? 10.0f : 12.0f;
    walker.enemy.AttackDistance = melee ? 2.2f : 8.0f;
    walker.enemy.FollowDistance = 25.0f;
    // A new robot starts out searching, before it has anyone to follow or attack.
    walker.enemyBehaviour = opponents::EnemyBehaviour::Search;
    // Only layer 0 counts as an obstacle, so other enemies, being on their own layer, do not.
    walker.obstaclesLayer = Physics::layerBit(0);
    // Despite its name the field serves both kinds: the shotgun robot gets its shot sound here.
    walker.meeleHitSound = clips.add(melee ? "robotMeleeHit" : "robotShotgun", 0.4f);

    auto& wrapper = root.addComponent<opponents::EnemyWrapperScript>();
    wrapper.isenemy = true;
    wrap(w, root, body, wrapper, 2.3f);

    auto& marker = root.addComponent<MinimapMarker>();
    marker.kind = MarkerKind::Enemy;
    marker.color = {0.9f, 0.1f, 0.1f, 1.0f};
    return root;
}

// Two components share the work: AIBullet flies the bullet, while BulletScript carries the damage
// and the tag it spares.
GameObject& bullet(World& w, const char* name) {
    GameObject& o = w.createObject(name);
    shape(o, Shape::Sphere, Vec3(0.06f), {1.0f, 0.85f, 0.3f, 1.0f});
    auto& report = o.addComponent<opponents::BulletScript>();
    // A soldier in the open outpaces the player's regeneration (100 a second) in a few seconds.
    report.damage = 120.0f;
    report.friendlyTag = words::kHitBoxTag;  // enemies do not shoot each other's bodies
    auto& bullet = o.addComponent<AIBullet>();
    bullet.speed = 60.0f;
    // At 60 m/s a bullet that meets nothing covers this in one second.
    bullet.maxDistance = 60.0f;
    return o;
}

GameObject& buildCoinBurst(World& w) {
    GameObject& o = w.createObject(kEnemyCoinBurst);
    for (int i = 0; i < 5; ++i) {
        // A fifth of a full turn in radians, about 72 degrees, so five coins close the circle.
        // Each also sits 0.1 m higher than the last, from 0 to 0.4 m, which makes a rising spiral.
        // Another number of coins needs another angle.
        float a = static_cast<float>(i) * 1.2566f;
        GameObject& coin = part(w, o, "Coin", {0.3f * std::cos(a), 0.1f * static_cast<float>(i), 0.3f * std::sin(a)});
        shape(coin, Shape::Cylinder, {0.15f, 0.02f, 0.15f}, {1.0f, 0.8f, 0.1f, 1.0f});
    }
    // The burst sets its own end, 1.5 s on, so whoever spawns it need not clear it away.
    w.destroy(o, 1.5f);
    return o;
}

GameObject& buildWeaponPickup(World& w) {
    GameObject& o = w.createObject(kWeaponPickupDrop);
    // A different function from this one, told apart only by the capital U; it turns the bare
    // object into the pickup.
    buildWeaponPickUp(w, o);
    return o;
}

}  // namespace

void registerEnemyTemplates(World& world) {
    world.registerTemplate(kRifleSoldier, [](World& w) -> GameObject& {
        // Only the name is given, so every other field keeps its default.
        SoldierKind kind{kRifleSoldier};
        return buildSoldier(w, kind);
    });
    world.registerTemplate(kBossSoldier, [](World& w) -> GameObject& {
        SoldierKind kind{kBossSoldier};
        // Health and shields together come to 750, against 125 for the rifle soldier.
        kind.health = 600.0f;
        kind.shields = 150.0f;
        kind.shieldsBlockDamage = true;
        kind.isboss = true;
        kind.color = {0.45f, 0.1f, 0.1f, 1.0f};
        kind.fightDistance = 15.0f;
        kind.shotsPerSecond = 8.0f;
        // Eight shots at eight a second make a burst of about one second, slightly longer than the
        // rifle soldier's and with twice the bullets.
        kind.burstLength = 8;
        return buildSoldier(w, kind);
    });
    world.registerTemplate(kMeleeRobot, [](World& w) -> GameObject& { return buildRobot(w, kMeleeRobot, true); });
    world.registerTemplate(kShotgunRobot, [](World& w) -> GameObject& { return buildRobot(w, kShotgunRobot, false); });
    world.registerTemplate(kSoldierBullet, [](World& w) -> GameObject& { return bullet(w, kSoldierBullet); });
    world.registerTemplate(kEnemyCoinBurst, buildCoinBurst);
    world.registerTemplate(kWeaponPickupDrop, buildWeaponPickup);
}

// For callers that need a soldier under their own name or on the other side. Only team A changes
// colour, to blue; any other team keeps the default green.
GameObject& buildRifleSoldier(World& w, const char* name, int team) {
    SoldierKind kind{name};
    kind.team = team;
    if (team == AITarget::kTeamA) kind.color = {0.15f, 0.25f, 0.45f, 1.0f};
    return buildSoldier(w, kind);
}

// Gives other code the same bullet under a name of its choosing, since the builder itself is local
// to this file.
GameObject& buildSoldierBullet(World& w, const char* name) { return bullet(w, name); }

// Order matters: the two bosses take the last places, 4 and 5 counting from 0.
std::vector<std::string> soldierEnemyList() {
    return {kRifleSoldier, kRifleSoldier, kRifleSoldier, kRifleSoldier, kBossSoldier, kBossSoldier};
}

// As many entries as the soldiers' list, but the last two are ordinary robots, as there is no boss
// among them.
std::vector<std::string> robotEnemyList() {
    return {kMeleeRobot, kShotgunRobot, kMeleeRobot, kShotgunRobot, kShotgunRobot, kMeleeRobot};
}

// Lets soldiers treat the player as one of team A. It can be called again: an existing AITarget is
// reused, and its team and aim point are overwritten.
void makeSoldierTarget(GameObject& player, GameObject* aimPoint) {
    auto* target = player.getComponent<AITarget>();
    if (!target) target = &player.addComponent<AITarget>();
    target->team = AITarget::kTeamA;
    // With no aim point given, the player object itself is aimed at, so the pointer is not left
    // null.
    target->aimPoint = aimPoint ? aimPoint : &player;
}

}  // namespace scenes
