// The player's weapons.
#include "scenes/PlayerWeapons.h"

#include <string>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/effects/BulletTracer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleEmitter.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Sprite.h"
#include "player/Firearm.h"
#include "player/MeleeHandlerScript.h"
#include "player/PlayerControllerWrapperScript.h"
#include "player/TracerScript.h"
#include "player/WeaponAnimHandler.h"
#include "player/genericShooter.h"
#include "player/gunSpring.h"
#include "player/gunsway.h"
#include "player/machinegun.h"
#include "player/raycastfire.h"
#include "player/remoter.h"
#include "player/grenade.h"
#include "player/throwgrenade.h"
#include "player/weaponselector.h"
#include "scenes/ExplosionTemplates.h"
#include "scenes/FirearmVariants.h"
#include "scenes/WeaponLooks.h"
#include "scenes/WeaponTable.h"
#include "words/Layers.h"

namespace scenes {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
using platform::World;

namespace {

// Weapon poses in the weapon root's space.
const Vec3 kNormalPosition{0.18f, -0.2f, 0.45f};
// Zero x brings the weapon to the root's centre line, where the normal pose holds it 0.18 to one
// side; y and z also move it closer to the eye.
const Vec3 kAimPosition{0.0f, -0.12f, 0.35f};
// Same x as the normal pose but 0.4 lower, so going from one to the other moves the weapon mostly
// downwards.
const Vec3 kRetractPosition{0.18f, -0.6f, 0.3f};
const Vec3 kRunPosition{0.1f, -0.25f, 0.4f};
// Seconds the particles of a bullet's impact fly.
constexpr float kImpactBurstSeconds = 0.5f;

// The position is in the parent's space, so parts given to a weapon or to the view move with it.
// The world creates the object and callers get a reference to it.
GameObject& child(World& w, GameObject& parent, std::string name, Vec3 local = Vec3(0.0f)) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.transform().setLocalPosition(local);
    return o;
}

// Shadows are switched off for the shapes made here: weapon parts, cases, the hand grenade and
// impact marks.
platform::ShapeRenderer& shape(GameObject& o, platform::Shape kind, Vec3 size, Vec4 color) {
    auto& r = o.addComponent<platform::ShapeRenderer>();
    r.shape = kind;
    r.size = size;
    r.color = color;
    r.castShadows = false;
    return r;
}

// Each call adds another source, even on an object that has one already. Callers use this to get
// two independent sources on one object, as fillFirearm and the carrier's sounds do.
platform::AudioSource& source(GameObject& o) {
    auto& s = o.addComponent<platform::AudioSource>();
    s.playOnAwake = false;
    return s;
}

// A short-lived effect copy: a shape that removes itself.
GameObject& effect(World& w, const std::string& name, Vec4 color, float lifetime) {
    // The copy is made without a parent, so it does not move with the player or the view.
    GameObject& o = w.createObject(name);
    shape(o, platform::Shape::Sphere, Vec3(0.08f, 0.02f, 0.08f), color);
    o.addComponent<player::TracerScript>().despawnTime = lifetime;
    return o;
}

// The fields every firearm kind shares, from its table entry and the rig.
void fillFirearm(World& w, player::Firearm& f, const WeaponEntry& e, GameObject& weapon, const PlayerWeaponRig& rig,
                 GameObject& player, GameObject& view) {
    // Runs once per weapon, after its firearm component is added. It reads the camera, rayfirer,
    // grenade arm and melee weapon out of the rig, so buildPlayerWeapons has to fill those fields
    // before it builds the first weapon.
    platform::AudioClips& clips = w.service<platform::AudioClips>();
    const WeaponTuning& t = e.tuning;
    f.normalposition = kNormalPosition;
    f.aimposition = kAimPosition;
    f.retractPos = kRetractPosition;
    f.runposition = kRunPosition;
    f.speed = t.speed;
    // These are two separate sources on the weapon, so the firing sound has one of its own beside
    // the source for the other sounds.
    f.myAudioSource = source(weapon);
    f.fireAudioSource = source(weapon);
    // Clip names begin with the weapon's name, so each table entry gets clips of its own lengths.
    // The "out of ammo" clip below goes by one name for all weapons.
    f.emptySound = clips.add(e.name + " empty", 0.2f);
    f.fireSound = clips.add(e.name + " fire", 0.3f);
    f.readySound = clips.add(e.name + " ready", t.readyClip);
    f.reloadSound = clips.add(e.name + " reload", t.reloadClip);
    f.outOfAmmo = clips.add("out of ammo", 0.4f);
    f.projectilecount = t.projectilecount;
    f.spreadNormal = t.spreadNormal;
    f.spreadAim = t.spreadAim;
    // The current inaccuracy starts at the aimed spread, not at the normal one.
    f.inaccuracy = t.spreadAim;
    f.force = t.force;
    f.damage = t.damage;
    f.range = t.range;
    f.fireAnim = "fire";
    f.fireAnimSpeed = t.fireAnimSpeed;
    f.reloadAnim = "reload";
    f.readyAnim = "ready";
    f.hideAnim = "hide";
    f.shell = kShellTemplate;
    f.shellPos = &child(w, weapon, "ShellPos", Vec3(0.05f, 0.05f, 0.05f));
    f.shellejectdelay = t.shellejectdelay;
    f.ammo = t.ammo;
    f.currentammo = t.currentammo;
    // The table has no separate clip size: the rounds loaded at the start also set the capacity.
    // An entry with currentammo 30 starts with 30 loaded and a clip size of 30, so changing one
    // changes both.
    f.clipSize = t.currentammo;
    // The muzzle sits just past the front of the model: half its length plus 0.05. A model 0.6
    // long gets its flash at z = 0.35.
    GameObject& flash = child(w, weapon, "Muzzle", Vec3(0.0f, 0.02f, e.model.size.z * 0.5f + 0.05f));
    shape(flash, platform::Shape::Sphere, Vec3(0.12f), Vec4(1.0f, 0.8f, 0.3f, 1.0f));
    // The flash starts hidden; the weapon holds a reference to it in muzzle.
    flash.setActive(false);
    f.muzzle = &flash;
    // The smoke is a sibling of the flash at the same spot, not its child. Hiding the flash object
    // would also silence an emitter hung under it.
    GameObject& smoke = child(w, weapon, "MuzzleSmoke", flash.transform().localPosition());
    f.muzzlesmoke = &smoke.addComponent<platform::ParticleEmitter>();
    f.weaponcamera = rig.weaponCamera;
    f.recoilCamera = &view;
    f.grenadethrower = rig.grenadeThrower;
    f.meleeweapon = rig.meleeWeapon;
    f.rayfirer = rig.rayfirer;
    f.player = &player;

    // The firearm names its animations by string, so the clip names here have to match fireAnim,
    // reloadAnim, readyAnim and hideAnim above. The ready and reload clips take the same lengths
    // as their sounds, which keeps both in step. buildRemoteDetonator later looks up this
    // component to add a clip of its own.
    auto& anim = weapon.addComponent<platform::Animation>();
    anim.playAutomatically = false;
    anim.addClip({"fire", t.fireClip});
    anim.addClip({"reload", t.reloadClip});
    // Every weapon gets this clip, but of the two kinds built directly in buildWeapon only the
    // machinegun names it, through reload2Anim.
    anim.addClip({"reload2", t.reload2Clip});
    anim.addClip({"ready", t.readyClip});
    anim.addClip({"hide", t.hideClip});
}

// Makes one weapon under the rig's weapon root: first the look, then the firearm component for the
// entry's kind. Each branch has to run fillFirearm exactly once, since that call adds the audio
// sources, the muzzle parts and the animation component.
GameObject& buildWeapon(World& w, const WeaponEntry& e, const PlayerWeaponRig& rig, GameObject& player, GameObject& view) {
    GameObject& weapon = child(w, *rig.weaponRoot, e.name, kNormalPosition);
    buildWeaponLook(w, weapon, e);
    weapon.addComponent<player::WeaponAnimHandler>();
    platform::AudioClips& clips = w.service<platform::AudioClips>();

    if (e.kind == WeaponKind::genericShooter) {
        auto& gun = weapon.addComponent<player::genericShooter>();
        fillFirearm(w, gun, e, weapon, rig, player, view);
        // The magazine is an object of its own so that the gun can handle it apart from the body
        // through clipShell. Its colour is the model's at 0.8 strength, which sets it off
        // slightly.
        GameObject& magazine = child(w, weapon, "Magazine", Vec3(0.0f, -0.1f, 0.05f));
        shape(magazine, platform::Shape::Box, Vec3(0.04f, 0.12f, 0.06f), e.model.color * 0.8f);
        gun.clipShell = &magazine;
    } else if (e.kind == WeaponKind::machinegun) {
        auto& gun = weapon.addComponent<player::machinegun>();
        fillFirearm(w, gun, e, weapon, rig, player, view);
        gun.reload2Anim = "reload2";
        gun.reload2Sound = clips.add(e.name + " reload2", e.tuning.reload2Clip);
        // The gun has eight separate fields rather than an array. Pointers to them let the loop
        // below assign through belt[i], so bullet1 gets Cartridge1 and bullet8 gets Cartridge8.
        platform::Ref<GameObject>* belt[] = {&gun.bullet1, &gun.bullet2, &gun.bullet3, &gun.bullet4,
                                             &gun.bullet5, &gun.bullet6, &gun.bullet7, &gun.bullet8};
        for (int i = 0; i < 8; ++i) {
            // The rounds hang in a column 0.015 apart: the first at y = -0.02, the eighth at -0.02
            // - 0.015 * 7 = -0.125.
            GameObject& round = child(w, weapon, "Cartridge" + std::to_string(i + 1),
                                      Vec3(-0.05f, -0.02f - 0.015f * static_cast<float>(i), 0.05f));
            shape(round, platform::Shape::Capsule, Vec3(0.01f, 0.03f, 0.01f), Vec4(0.8f, 0.65f, 0.2f, 1.0f));
            *belt[i] = &round;
        }
    } else {
        // The other kinds add their own component and call back to have the shared fields filled.
        // The callback captures this function's parameters by reference, so it must be run before
        // buildWeapon returns and not be kept.
        buildFirearmVariant(w, e, weapon, [&](player::Firearm& f) { fillFirearm(w, f, e, weapon, rig, player, view); });
    }
    return weapon;
}

}  // namespace

// The shot line stands for the whole set: if it is registered, the function takes the rest as
// registered too and returns. A template added here therefore belongs after this check, and the
// shot line should not be registered elsewhere on its own.
void registerWeaponTemplates(World& w) {
    if (w.hasTemplate(kShotLineTemplate)) return;
    w.registerTemplate(kShotLineTemplate, [](World& world) -> GameObject& {
        GameObject& o = world.createObject(kShotLineTemplate);
        o.addComponent<platform::LineRenderer>();
        // A shot line lasts 0.05 seconds, about three frames at 60 frames per second.
        o.addComponent<player::TracerScript>().despawnTime = 0.05f;
        return o;
    });
    w.registerTemplate(kShellTemplate, [](World& world) -> GameObject& {
        GameObject& o = world.createObject(kShellTemplate);
        // A flying case is a solid body with a collider; this layer keeps it out of the way of
        // rays cast with the default layers.
        o.setLayer(platform::Physics::kIgnoreRaycastLayer);
        shape(o, platform::Shape::Capsule, Vec3(0.01f, 0.03f, 0.01f), Vec4(0.8f, 0.65f, 0.2f, 1.0f));
        o.addComponent<platform::BoxCollider>().setSize(Vec3(0.01f, 0.03f, 0.01f));
        o.addComponent<platform::Rigidbody>().setMass(0.01f);
        // Cases remove themselves after 3 seconds, so long firing does not pile up rigid bodies.
        o.addComponent<player::TracerScript>().despawnTime = 3.0f;
        return o;
    });
    w.registerTemplate(kHandGrenadeTemplate, [](World& world) -> GameObject& {
        GameObject& o = world.createObject(kHandGrenadeTemplate);
        shape(o, platform::Shape::Sphere, Vec3(0.1f), Vec4(0.25f, 0.3f, 0.2f, 1.0f));
        o.addComponent<platform::SphereCollider>();
        o.setLayer(platform::Physics::kIgnoreRaycastLayer);
        o.addComponent<platform::Rigidbody>().setMass(0.4f);
        // The grenade gets the name of its explosion's template, not an object.
        o.addComponent<player::grenade>().explosion = kGrenadeExplosion;
        return o;
    });
    w.registerTemplate(kWheelIconTemplate, [](World& world) -> GameObject& {
        GameObject& o = world.createObject(kWheelIconTemplate);
        platform::RectTransform::of(o).sizeDelta = Vec2(96.0f, 96.0f);
        o.addComponent<platform::Image>();
        return o;
    });
    // Each surface's mark and what flies from it: dust off stone, sparks off metal, splinters off
    // wood, blood from a body, a splash from water, shards from glass.
    using Burst = platform::ParticleEmitter::Burst;
    // The lifetime counts for the whole copy, mark and emitter together, while the particles fly
    // for kImpactBurstSeconds. A lifetime below 0.5 would cut the burst short; the no-decal impact
    // has exactly 0.5 and goes as its particles end.
    struct Impact {
        const char* name;
        Vec4 color;
        float lifetime;
        Burst burst;
    };
    const Impact impacts[] = {
        {kImpactNormalTemplate, Vec4(0.3f, 0.3f, 0.3f, 1.0f), 5.0f, {10, {0.55f, 0.53f, 0.5f, 0.9f}, 1.2f, 0.9f, 1.5f, 0.05f}},
        {kImpactConcreteTemplate, Vec4(0.6f, 0.6f, 0.58f, 1.0f), 5.0f, {14, {0.74f, 0.71f, 0.66f, 0.9f}, 1.4f, 1.0f, 1.0f, 0.06f}},
        {kImpactWoodTemplate, Vec4(0.45f, 0.3f, 0.18f, 1.0f), 5.0f, {10, {0.6f, 0.42f, 0.22f, 1.0f}, 2.5f, 0.8f, 9.81f, 0.035f}},
        {kImpactBloodTemplate, Vec4(0.6f, 0.0f, 0.0f, 1.0f), 2.0f, {14, {0.62f, 0.02f, 0.02f, 1.0f}, 1.6f, 0.9f, 9.81f, 0.04f}},
        {kImpactWaterTemplate, Vec4(0.5f, 0.7f, 0.9f, 1.0f), 1.0f, {14, {0.75f, 0.88f, 1.0f, 0.8f}, 3.0f, 0.3f, 9.81f, 0.04f}},
        {kImpactMetalTemplate, Vec4(0.8f, 0.8f, 0.85f, 1.0f), 5.0f, {12, {1.0f, 0.82f, 0.3f, 1.0f}, 5.0f, 0.7f, 9.81f, 0.022f}},
        {kImpactGlassTemplate, Vec4(0.7f, 0.9f, 0.95f, 1.0f), 5.0f, {12, {0.85f, 0.96f, 1.0f, 0.9f}, 3.0f, 0.9f, 9.81f, 0.025f}},
        {kImpactMeleeTemplate, Vec4(0.4f, 0.4f, 0.4f, 1.0f), 2.0f, {6, {0.6f, 0.58f, 0.55f, 0.8f}, 0.8f, 1.0f, 1.0f, 0.05f}},
        {kImpactNodecalTemplate, Vec4(0.5f, 0.5f, 0.5f, 1.0f), 0.5f, {6, {0.6f, 0.58f, 0.55f, 0.8f}, 1.0f, 1.0f, 1.0f, 0.05f}},
    };
    // The builder captures the entry by value because the array is local and gone by the time a
    // copy is made. The name inside is a pointer to a constant that lasts for the whole program,
    // so copying the pointer is enough.
    for (const Impact& i : impacts)
        w.registerTemplate(i.name, [i](World& world) -> GameObject& {
            GameObject& o = effect(world, i.name, i.color, i.lifetime);
            // The std::string makes this a comparison of text; two const char pointers would be
            // compared by address. Only the normal impact gets an audio source.
            if (std::string(i.name) == kImpactNormalTemplate) source(o);
            auto& burst = o.addComponent<platform::ParticleEmitter>();
            burst.duration = kImpactBurstSeconds;
            burst.burst = i.burst;
            // The burst starts by itself when a copy appears, so whoever makes the copy only has
            // to place it.
            burst.playOnAwake = true;
            return o;
        });
}

// The order matters: shot resolution, weapon camera, root, grenade arm and melee weapon come first
// because each firearm copies them from the rig. The weapons come next, then the carrier and
// wrapper, which take the finished lists.
PlayerWeaponRig buildPlayerWeapons(World& w, GameObject& player, GameObject& view) {
    registerWeaponTemplates(w);
    // The scope needs a name: it has to last until the function returns, and an unnamed temporary
    // would end on this very line.
    World::BuildScope scope(w);
    platform::AudioClips& clips = w.service<platform::AudioClips>();
    platform::Sprites& sprites = w.service<platform::Sprites>();
    PlayerWeaponRig rig;

    // The shot resolution looks along the view. The player template may bring it already (its
    // controller holds it); the player has one only, or searches for it find the unfitted one.
    player::raycastfire* templateShots = nullptr;
    // Only the view's direct children are searched, and the first one with the component wins. One
    // nested deeper would not be found, and a second would be added.
    for (platform::Transform* c : view.transform().children())
        if ((templateShots = c->gameObject().getComponent<player::raycastfire>())) break;
    GameObject& rayfirer = templateShots ? templateShots->gameObject() : child(w, view, "RayFirer");
    rig.rayfirer = &rayfirer;
    // The tracer is added in both cases; a rayfirer brought by the template is expected to come
    // without one.
    rayfirer.addComponent<platform::BulletTracer>();
    auto& shots = templateShots ? *templateShots : rayfirer.addComponent<player::raycastfire>();
    rig.shots = &shots;
    // The team match's mates stand on their own layer, which the player's shots pass.
    shots.mask &= ~platform::Physics::layerBit(words::kCompanionLayer);
    shots.lineprefab = kShotLineTemplate;
    shots.impactnormalSounds = {clips.add("impact 1", 0.3f), clips.add("impact 2", 0.3f), clips.add("impact 3", 0.3f)};
    shots.impactnormal = kImpactNormalTemplate;
    shots.impactconcrete = kImpactConcreteTemplate;
    shots.impactwood = kImpactWoodTemplate;
    shots.impactblood = kImpactBloodTemplate;
    shots.impactwater = kImpactWaterTemplate;
    shots.impactmetal = kImpactMetalTemplate;
    shots.impactglass = kImpactGlassTemplate;
    shots.impactmelee = kImpactMeleeTemplate;
    shots.impactnodecal = kImpactNodecalTemplate;
    // Two tracer distances are set, a shorter one for swimming: 5 against 30.
    shots.tracerDist = 30.0f;
    shots.tracerSwimDist = 5.0f;
    shots.tracerOffset = Vec3(0.0f, -0.1f, 0.5f);

    // The weapon camera and the root the weapons hang on.
    GameObject& weaponCam = child(w, view, "WeaponCamera");
    auto& cam = weaponCam.addComponent<platform::Camera>();
    cam.fieldOfView = 32.0f;
    // The weapons are held only 0.3 to 0.45 in front of the view, and their rear parts come closer
    // still. A larger near distance would cut them open.
    cam.nearClip = 0.01f;
    cam.depth = 1;
    rig.weaponCamera = &cam;
    // Sway and spring sit on two nested objects, so each has a transform of its own and the
    // weapons inherit both. Both objects stand at zero, which leaves the poses at the top measured
    // from the view itself.
    GameObject& sway = child(w, view, "WeaponRoot");
    sway.addComponent<player::gunsway>().root = &view;  // the weapons lag a little behind the view's turns
    // and swing back on a spring after the body's and the view's turns.
    GameObject& root = child(w, sway, "WeaponSpring");
    auto& spring = root.addComponent<player::gunSpring>();
    // The two turns come from different objects: the body turns about the vertical axis, the view
    // about the horizontal one.
    spring.yrotator = &player;
    spring.xrotator = &view;
    // The rig's weaponRoot is the inner spring object, not the object named "WeaponRoot". Weapons
    // hung on the outer one would miss the spring.
    rig.weaponRoot = &root;

    // The grenade arm and the melee weapon the firearms bring out.
    GameObject& arm = child(w, root, "GrenadeThrower", Vec3(-0.15f, -0.2f, 0.4f));
    shape(arm, platform::Shape::Sphere, Vec3(0.1f), Vec4(0.25f, 0.3f, 0.2f, 1.0f));
    auto& armClips = arm.addComponent<platform::Animation>();
    armClips.playAutomatically = false;
    armClips.addClip({"throwAnim", 1.2f});
    auto& thrower = arm.addComponent<player::throwgrenade>();
    thrower.projectile = kHandGrenadeTemplate;
    thrower.throwSound = clips.add("grenade throw", 0.5f);
    thrower.myAudioSource = source(arm);
    thrower.player = &player;
    // The arm stays hidden until it is needed; the firearms reach it through grenadethrower.
    arm.setActive(false);
    rig.grenadeThrower = &arm;

    GameObject& knife = child(w, root, "MeleeWeapon", Vec3(0.1f, -0.2f, 0.4f));
    shape(knife, platform::Shape::Box, Vec3(0.02f, 0.03f, 0.25f), Vec4(0.7f, 0.7f, 0.72f, 1.0f));
    auto& knifeClips = knife.addComponent<platform::Animation>();
    knifeClips.playAutomatically = false;
    knifeClips.addClip({"slash", 0.5f});
    knifeClips.addClip({"stab", 0.6f});
    auto& melee = knife.addComponent<player::MeleeHandlerScript>();
    // These names have to match the clips added above. The sounds below follow the same order,
    // slash then stab.
    melee.attackAnims = {"slash", "stab"};
    melee.attackSounds = {clips.add("melee slash", 0.3f), clips.add("melee stab", 0.3f)};
    melee.myAudioSource = source(knife);
    melee.fireDelay = 0.25f;
    // Melee hits go through the same rayfirer as the firearms' shots, so both share its mask and
    // impact templates.
    melee.rayfirer = &rayfirer;
    knife.setActive(false);
    rig.meleeWeapon = &knife;

    // The read-outs, the crosshair and the wheel's panel.
    GameObject& hud = child(w, player, "WeaponHUD");
    hud.addComponent<platform::Canvas>().sortOrder = 1;
    platform::RectTransform::of(hud).stretch();
    rig.hud = &hud;
    GameObject& panel = child(w, hud, "AmmoPanel");
    // The read-outs run along the bottom right, under the touch buttons; the icon of the weapon in
    // hand sits top left, under the health bar.
    platform::RectTransform::of(panel).place(Vec2(1.0f, 0.0f), Vec2(-146.0f, 32.0f), Vec2(260.0f, 40.0f));
    rig.ammoPanel = &panel;
    GameObject& ammoLabel = child(w, panel, "AmmoText");
    platform::RectTransform::of(ammoLabel).stretch();
    auto& ammoText = ammoLabel.addComponent<platform::Text>();
    ammoText.fontSize = 28;
    ammoText.alignment = platform::TextAlignment::MiddleRight;
    ammoText.color = Vec4(1.0f);
    rig.ammoText = &ammoText;
    // The grenade count is a sibling of the ammunition panel, so it stays visible when only that
    // panel is hidden.
    GameObject& grenadeLabel = child(w, hud, "GrenadeText");
    platform::RectTransform::of(grenadeLabel).place(Vec2(1.0f, 0.0f), Vec2(-316.0f, 32.0f), Vec2(64.0f, 40.0f));
    auto& grenadeText = grenadeLabel.addComponent<platform::Text>();
    grenadeText.alignment = platform::TextAlignment::MiddleCenter;
    grenadeText.fontSize = 24;
    grenadeText.color = Vec4(1.0f);
    rig.grenadeText = &grenadeText;
    GameObject& crosshair = child(w, hud, "Crosshair");
    // Four ticks round an open centre with a small dot, so the crosshair never hides the head it is on.
    platform::RectTransform::of(crosshair).place(Vec2(0.5f), Vec2(0.0f), Vec2(40.0f));
    crosshair.addComponent<platform::Image>().sprite = sprites.add("crosshair", Vec2(32.0f));
    rig.crosshair = &crosshair;
    GameObject& wheel = child(w, hud, "WeaponWheel");
    platform::RectTransform::of(wheel).stretch();
    rig.wheelPanel = &wheel;
    GameObject& icons = child(w, hud, "EquippedIcons");
    platform::RectTransform::of(icons).place(Vec2(0.0f, 1.0f), Vec2(76.0f, -124.0f), Vec2(120.0f, 60.0f));

    // One weapon object per in-game weapon number.
    std::vector<platform::Ref<GameObject>> equippedIcons;
    // The table's order is the weapon numbering. Each pass adds one weapon and one icon, so index
    // n means the same weapon in rig.weapons and equippedIcons; skipping an entry in either list
    // would shift all that follow.
    for (const WeaponEntry& e : weaponTable()) {
        rig.weapons.emplace_back(&buildWeapon(w, e, rig, player, view));
        GameObject& icon = child(w, icons, "Icon " + e.name);
        platform::RectTransform::of(icon).stretch();
        // The sprite is added under its name first, and the look is then set by that same name, so
        // the two strings have to agree.
        icon.addComponent<platform::Image>().sprite = sprites.add("icon " + e.name, Vec2(160.0f, 80.0f));
        sprites.setLook("icon " + e.name, weaponPictureLook(e));
        icon.setActive(false);
        equippedIcons.emplace_back(&icon);
    }

    // The carrier and the equip wrapper, on the player.
    GameObject& sounds = child(w, player, "WeaponSounds");
    // The player template may bring its carrier already; the player has one only.
    auto* templateCarrier = player.getComponent<player::weaponselector>();
    auto& carrier = templateCarrier ? *templateCarrier : player.addComponent<player::weaponselector>();
    rig.carrier = &carrier;
    // This takes the list as it stands, so it has to come after the loop that builds the weapons.
    carrier.Weapons = rig.weapons;
    carrier.switchsound = clips.add("weapon switch", 0.3f);
    carrier.myaudioSource = source(sounds);
    carrier.ammotext = &ammoText;
    carrier.grenadetext = &grenadeText;
    carrier.AIM = &crosshair;
    carrier.mycanvas = &wheel;
    carrier.uiswitchsound = clips.add("wheel row", 0.15f);
    carrier.uiswitchsound2 = clips.add("wheel column", 0.15f);
    carrier.myaudio = source(sounds);
    carrier.selectColor = Vec4(1.0f);
    carrier.deselectColor = Vec4(1.0f, 1.0f, 1.0f, 0.5f);
    carrier.selectedrowColor = Vec4(1.0f, 1.0f, 1.0f, 0.8f);
    carrier.selectedposition = Vec2(0.0f, 0.0f);
    // Offsets grow in steps of 120 down and 160 across. Wheel icons are 96 by 96, which leaves
    // gaps of 24 and 64 between neighbours.
    carrier.vertical1 = Vec2(0.0f, -120.0f);
    carrier.vertical2 = Vec2(0.0f, -240.0f);
    carrier.horizontal1 = Vec2(160.0f, 0.0f);
    carrier.horizontal2 = Vec2(320.0f, 0.0f);
    // The wheel gets sprites only for the numbers below kSyringe; the syringe and whatever follows
    // it have none. Sprite n belongs to weapon n, so the table needs at least kSyringe entries.
    for (int n = 0; n < kSyringe; ++n) {
        const WeaponEntry& e = weaponTable()[static_cast<size_t>(n)];
        carrier.weaponsprites.push_back(sprites.add("wheel " + e.name, Vec2(96.0f)));
        sprites.setLook("wheel " + e.name, weaponPictureLook(e));
    }
    carrier.weaponspriteprefab = kWheelIconTemplate;

    // Unlike the carrier, the wrapper is added without looking for one first, so the player should
    // not bring its own. It has to exist before the detonator is given a reference to it below.
    auto& wrapper = player.addComponent<player::PlayerControllerWrapperScript>();
    wrapper.weaponsIcon = equippedIcons;
    rig.wrapper = &wrapper;
    // The mission detonator hands the weapon carried before back through the wrapper.
    if (auto* detonator = rig.weapons[kRemoteDetonator]->getComponent<player::remoter>()) detonator->PCWS = &wrapper;
    return rig;
}

}  // namespace scenes
