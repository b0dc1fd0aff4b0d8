// The weapon objects of the further firearm kinds.
#include "scenes/FirearmVariants.h"

#include <cmath>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/effects/ParticleEmitter.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/AutoShooter.h"
#include "player/RPG.h"
#include "player/Thumper.h"
#include "player/akimboShooter.h"
#include "player/blaster.h"
#include "player/minigun.h"
#include "player/pulser.h"
#include "player/revolver.h"
#include "player/rocket.h"
#include "player/shotgun.h"
#include "player/slugger.h"
#include "player/sniper.h"
#include "scenes/PlayerWeapons.h"
#include "scenes/RemoteDetonator.h"
#include "scenes/SniperScope.h"

namespace scenes {

using platform::GameObject;
using platform::Vec3;
using platform::Vec4;
using platform::World;

namespace {

using Fill = std::function<void(player::Firearm&)>;

const Vec4 kBrass{0.8f, 0.65f, 0.2f, 1.0f};
// Used by flash() alone; brass, above, is what part() falls back to when a caller gives no colour.
const Vec4 kFlash{1.0f, 0.8f, 0.3f, 1.0f};

// A part of the weapon's model, `size` big at `local`; no shape when `size` is zero.
GameObject& part(World& w, GameObject& parent, const std::string& name, Vec3 local, Vec3 size = Vec3(0.0f),
                 Vec4 color = kBrass, platform::Shape shape = platform::Shape::Box) {
    // The new object is a child of `parent`, so `local` is measured from the weapon and the part
    // moves along with it.
    GameObject& o = w.createObject(name, &parent.transform());
    o.transform().setLocalPosition(local);
    // Only `size.x` is tested, so a size with zero width draws nothing whatever its height and
    // length. Calls that leave `size` out get a bare mount point, as the shell and projectile
    // positions do.
    if (size.x > 0.0f) {
        auto& r = o.addComponent<platform::ShapeRenderer>();
        r.shape = shape;
        r.size = size;
        r.color = color;
        r.castShadows = false;
    }
    return o;
}

// Adds a new source on each call and never looks for an existing one, which is how the akimbo pair
// gets two on the same weapon object.
platform::AudioSource& source(GameObject& o) {
    auto& s = o.addComponent<platform::AudioSource>();
    s.playOnAwake = false;
    return s;
}

// The weapon's sounds are named after it, so each weapon has its own in the window.
struct Sounds {
    // Both members are references, so a Sounds must not outlive the builder call that made it; use
    // it on the spot and don't store it.
    World& w;
    const WeaponEntry& e;
    platform::AudioClip operator()(const std::string& what, float length) const {
        return w.service<platform::AudioClips>().add(e.name + " " + what, length);
    }
};

// The pointer is dereferenced unchecked, so the clip player must already be on the weapon. `fill`
// supplies it, which is why builders call make() before clips().
platform::Animation& clips(GameObject& weapon) { return *weapon.getComponent<platform::Animation>(); }

// Just past the front of a model centred on the weapon's origin: half the length plus 0.05, so a
// model 0.8 long has its muzzle at z 0.45. `x` moves the point sideways for weapons with two
// barrels.
Vec3 muzzleAt(const WeaponEntry& e, float x = 0.0f) { return Vec3(x, 0.02f, e.model.size.z * 0.5f + 0.05f); }

// A flash model at the muzzle, hidden until a shot shows it.
GameObject& flash(World& w, GameObject& weapon, const std::string& name, Vec3 local) {
    GameObject& o = part(w, weapon, name, local, Vec3(0.12f), kFlash, platform::Shape::Sphere);
    o.setActive(false);
    return o;
}

platform::ParticleEmitter& smoke(World& w, GameObject& weapon, const std::string& name, Vec3 local) {
    // No size is passed, so the object has no shape of its own and carries just the emitter.
    return part(w, weapon, name, local).addComponent<platform::ParticleEmitter>();
}

template <class Kind>
Kind& make(GameObject& weapon, const Fill& fill) {
    // The component is added first and `fill` writes the shared fields into it; the builder sets
    // its own fields after that. Keep this order, since some builders overwrite or clear what
    // `fill` has set. An empty `fill` would throw here.
    Kind& gun = weapon.addComponent<Kind>();
    fill(gun);
    return gun;
}

GameObject& magazine(World& w, GameObject& weapon, const WeaponEntry& e) {
    return part(w, weapon, "Magazine", Vec3(0.0f, -0.1f, 0.05f), Vec3(0.04f, 0.12f, 0.06f), e.model.color * 0.8f);
}

void buildShotgun(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    Sounds sound{w, e};
    auto& gun = make<player::shotgun>(weapon, fill);
    const WeaponTuning& t = e.tuning;
    gun.handshell = &part(w, weapon, "HandShell", Vec3(-0.04f, -0.06f, 0.0f), Vec3(0.02f, 0.02f, 0.05f), Vec4(0.6f, 0.15f, 0.12f, 1.0f));
    gun.pumpSound = sound("pump", 0.35f);
    // The shell-in sound and the "reloadonce" clip below both take their length from `reloadClip`,
    // and the pump and closing sounds match their clips too (0.35 and 0.5). Change each pair
    // together.
    gun.reloadonceSound = sound("shell in", t.reloadClip);
    gun.reloadlastSound = sound("pump close", 0.5f);
    // These names are the only link between the gun and the clips added below, so each must match
    // its addClip entry letter for letter.
    gun.toreloadAnim = "toreload";
    gun.reloadonceAnim = "reloadonce";
    gun.reloadlastAnim = "reloadlast";
    gun.pumpAnim = "pump";
    auto& anim = clips(weapon);
    anim.addClip({"toreload", 0.4f});
    anim.addClip({"reloadonce", t.reloadClip});
    anim.addClip({"reloadlast", 0.5f});
    anim.addClip({"pump", 0.35f});
}

void buildBlaster(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    auto& gun = make<player::blaster>(weapon, fill);
    gun.pumpSound = Sounds{w, e}("pump", 0.3f);
    gun.pumpAnim = "pump";
    clips(weapon).addClip({"pump", 0.3f});
    gun.clipShell = &magazine(w, weapon, e);
}

void buildSniper(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    auto& gun = make<player::sniper>(weapon, fill);
    gun.ejectshellAnim = "bolt";
    clips(weapon).addClip({"bolt", 0.6f});
    gun.clipShell = &magazine(w, weapon, e);
    buildSniperScope(w, gun, weapon);
}

void buildThumper(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    auto& gun = make<player::Thumper>(weapon, fill);
    gun.reload2Anim = "reload2";
    gun.reload2Sound = Sounds{w, e}("reload2", e.tuning.reload2Clip);
    // The barrels sit 0.035 either side of the centre line, left being negative x, and each flash
    // shares its point with its own smoke.
    gun.muzzleLeft = &flash(w, weapon, "MuzzleLeft", muzzleAt(e, -0.035f));
    gun.muzzlesmokeleft = &smoke(w, weapon, "MuzzleSmokeLeft", muzzleAt(e, -0.035f));
    gun.muzzleRight = &flash(w, weapon, "MuzzleRight", muzzleAt(e, 0.035f));
    gun.muzzlesmokeright = &smoke(w, weapon, "MuzzleSmokeRight", muzzleAt(e, 0.035f));
}

void buildAkimbo(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    auto& gun = make<player::akimboShooter>(weapon, fill);
    // Half the model's width puts each gun's muzzle and shell port at the model's edge: a width of
    // 0.4 gives -0.2 and 0.2.
    const float side = e.model.size.x * 0.5f;
    // Each gun of the pair has its own source, so the two shots need not share one.
    gun.fireAudioSource1 = &source(weapon);
    gun.fireAudioSource2 = &source(weapon);
    gun.fireAnim1 = "fire1";
    gun.fireAnim2 = "fire2";
    clips(weapon).addClip({"fire1", e.tuning.fireClip});
    clips(weapon).addClip({"fire2", e.tuning.fireClip});
    gun.shellPos1 = &part(w, weapon, "ShellPosLeft", Vec3(-side, 0.05f, 0.05f));
    gun.shellPos2 = &part(w, weapon, "ShellPosRight", Vec3(side, 0.05f, 0.05f));
    gun.muzzle1 = &flash(w, weapon, "MuzzleLeft", muzzleAt(e, -side));
    gun.muzzlesmoke1 = &smoke(w, weapon, "MuzzleSmokeLeft", muzzleAt(e, -side));
    gun.muzzle2 = &flash(w, weapon, "MuzzleRight", muzzleAt(e, side));
    gun.muzzlesmoke2 = &smoke(w, weapon, "MuzzleSmokeRight", muzzleAt(e, side));
}

void buildMinigun(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    auto& gun = make<player::minigun>(weapon, fill);
    gun.servoAudioSource = &source(weapon);
    gun.servosound = Sounds{w, e}("servo loop", 1.0f);
    // Centred a quarter of the length forward and half the length long, the barrels fill the front
    // half of the model: for a length of 0.8 they run from z 0 to 0.4.
    gun.barrels = &part(w, weapon, "Barrels", Vec3(0.0f, 0.0f, e.model.size.z * 0.25f),
                        Vec3(e.model.size.x * 0.6f, e.model.size.x * 0.6f, e.model.size.z * 0.5f), e.model.color * 1.2f,
                        platform::Shape::Capsule);
    // The z axis runs along the barrels, so this direction stands for a spin about their own
    // length.
    gun.barrelrotatedirection = Vec3(0.0f, 0.0f, 1.0f);
}

void buildAutoShooter(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    Sounds sound{w, e};
    auto& gun = make<player::AutoShooter>(weapon, fill);
    // These three are emptied after make(), so anything `fill` put in them is dropped for this
    // kind.
    gun.grenadethrower.reset();
    gun.meleeweapon.reset();
    gun.muzzlesmoke.reset();
    gun.reloadClipAnim = "reload2";
    gun.reloadClipSound = sound("reload2", e.tuning.reload2Clip);
    gun.meleeAnim = "melee";
    gun.meleeSound = sound("melee bash", 0.4f);
    gun.throwAnim = "throw";
    gun.throwSound = sound("grenade throw", 0.5f);
    gun.ambientAnim = "ambient";
    gun.grenade = kHandGrenadeTemplate;
    gun.throwforce = 200.0f;
    // Half the length of the "throw" clip below (0.8); if that clip is retimed, this delay needs
    // another look.
    gun.throwdelay = 0.4f;
    auto& anim = clips(weapon);
    anim.addClip({"melee", 0.6f});
    anim.addClip({"throw", 0.8f});
    anim.addClip({"ambient", 1.5f});
    gun.clipShell = &magazine(w, weapon, e);
}

void buildRevolver(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    Sounds sound{w, e};
    auto& gun = make<player::revolver>(weapon, fill);
    gun.toreloadSound = sound("open", 0.8f);
    gun.reloadonceSound = sound("round in", 0.35f);
    gun.reloadlastSound = sound("close", 0.5f);
    gun.toreloadAnim = "toreload";
    gun.reloadonceAnim = "reloadonce";
    gun.reloadlastAnim = "reloadlast";
    auto& anim = clips(weapon);
    anim.addClip({"toreload", 0.8f});
    anim.addClip({"reloadonce", 0.35f});
    anim.addClip({"reloadlast", 0.5f});
    // Pointers to the gun's numbered fields let the loop fill them by index. Both arrays must keep
    // the same order, so that a chamber's clip and its cartridge carry the same number.
    std::string* chamberClips[] = {&gun.reloadB1Anim, &gun.reloadB2Anim, &gun.reloadB3Anim,
                                   &gun.reloadB4Anim, &gun.reloadB5Anim, &gun.reloadB6Anim};
    platform::Ref<GameObject>* cartridges[] = {&gun.bullet1, &gun.bullet2, &gun.bullet3,
                                               &gun.bullet4, &gun.bullet5, &gun.bullet6};
    // Index 0 is chamber 1. The angle step is a sixth of a turn in radians, so chamber 1 lies at x
    // 0.018, y 0.03, and chamber 4, half a turn on, at x -0.018 and the same height.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        *chamberClips[i] = "reloadB" + n;
        anim.addClip({"reloadB" + n, 0.35f});
        // The chambers sit round the cylinder's axis.
        const float a = static_cast<float>(i) * 1.0472f;
        *cartridges[i] = &part(w, weapon, "Chamber" + n, Vec3(0.018f * std::cos(a), 0.03f + 0.018f * std::sin(a), -0.02f),
                               Vec3(0.01f, 0.01f, 0.03f), kBrass, platform::Shape::Capsule);
    }
}

// Farther out than muzzleAt(): 0.25 past the model's front. The flying rocket is 0.3 long, so
// centred here its tail is still 0.1 clear of the weapon.
Vec3 barrelEnd(const WeaponEntry& e) { return Vec3(0.0f, 0.0f, e.model.size.z * 0.5f + 0.25f); }

void buildRPG(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    auto& gun = make<player::RPG>(weapon, fill);
    // Clears the shell that `fill` may have set; the pulser does the same and drops its muzzle
    // smoke as well.
    gun.shell.clear();
    // Same colour as the flying rocket's template, so the loaded one and the launched one look
    // alike; change both together.
    gun.rocket = &part(w, weapon, "LoadedRocket", Vec3(0.0f, 0.0f, e.model.size.z * 0.5f + 0.08f), Vec3(0.1f, 0.1f, 0.2f),
                       Vec4(0.35f, 0.38f, 0.25f, 1.0f), platform::Shape::Capsule);
    gun.projectile = kRocketTemplate;
    gun.projectilePos = &part(w, weapon, "ProjectilePos", barrelEnd(e));
}

void buildSlugger(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    auto& gun = make<player::slugger>(weapon, fill);
    gun.projectile = kSlugTemplate;
    gun.projectilePos = &part(w, weapon, "ProjectilePos", barrelEnd(e));
    gun.clipShell = &magazine(w, weapon, e);
}

void buildPulser(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    auto& gun = make<player::pulser>(weapon, fill);
    gun.shell.clear();
    gun.muzzlesmoke.reset();
    gun.projectile = kPulseTemplate;
    gun.projectilePos = &part(w, weapon, "ProjectilePos", barrelEnd(e));
}

// A projectile that flies nose first under its own thrust and bursts on what it touches.
void registerProjectile(World& w, const char* name, Vec3 size, Vec4 color, float thrust) {
    // The builder runs long after this function has returned, so it captures by value. `name` is
    // copied as a pointer only, so the text must live as long as the template; the callers pass
    // constants. Inside, use `world`, not `w`.
    w.registerTemplate(name, [=](World& world) -> GameObject& {
        GameObject& o = world.createObject(name);
        auto& r = o.addComponent<platform::ShapeRenderer>();
        r.shape = platform::Shape::Capsule;
        r.size = size;
        r.color = color;
        // The sphere follows the width, not the length: a rocket 0.1 wide and 0.3 long gets a
        // radius of 0.05, so its nose and tail reach beyond the collider.
        o.addComponent<platform::SphereCollider>().setRadius(size.x * 0.5f);
        auto& body = o.addComponent<platform::Rigidbody>();
        body.setMass(1.0f);
        // Without gravity the shot isn't pulled down off its line.
        body.setUseGravity(false);
        auto& flight = o.addComponent<player::rocket>();
        flight.speed = thrust;
        // Rocket, slug and pulse share this blast, so tuning it changes all three. It is held by
        // name, and registerExplosionTemplates() is what registers it.
        flight.explosion = kProjectileExplosionTemplate;
        flight.waitTime = 5.0f;
        return o;
    });
}

}  // namespace

void registerProjectileTemplates(World& w) {
    // Building each weapon comes through here, so repeat calls must do nothing. The three are
    // registered together, so the rocket's presence stands for all of them; a new projectile
    // belongs below this check with the others.
    if (w.hasTemplate(kRocketTemplate)) return;
    registerProjectile(w, kRocketTemplate, Vec3(0.1f, 0.1f, 0.3f), Vec4(0.35f, 0.38f, 0.25f, 1.0f), 60.0f);
    registerProjectile(w, kSlugTemplate, Vec3(0.06f, 0.06f, 0.1f), Vec4(0.5f, 0.5f, 0.52f, 1.0f), 80.0f);
    registerProjectile(w, kPulseTemplate, Vec3(0.12f, 0.12f, 0.12f), Vec4(0.4f, 0.7f, 1.0f, 1.0f), 90.0f);
}

void buildFirearmVariant(World& w, const WeaponEntry& e, GameObject& weapon, const Fill& fill) {
    // Done before the switch, so the names that the RPG, slugger and pulser store already have
    // templates behind them.
    registerProjectileTemplates(w);
    switch (e.kind) {
        case WeaponKind::shotgun: return buildShotgun(w, e, weapon, fill);
        case WeaponKind::sniper: return buildSniper(w, e, weapon, fill);
        case WeaponKind::RPG: return buildRPG(w, e, weapon, fill);
        case WeaponKind::Thumper: return buildThumper(w, e, weapon, fill);
        case WeaponKind::akimboShooter: return buildAkimbo(w, e, weapon, fill);
        case WeaponKind::minigun: return buildMinigun(w, e, weapon, fill);
        case WeaponKind::AutoShooter: return buildAutoShooter(w, e, weapon, fill);
        case WeaponKind::blaster: return buildBlaster(w, e, weapon, fill);
        case WeaponKind::slugger: return buildSlugger(w, e, weapon, fill);
        case WeaponKind::pulser: return buildPulser(w, e, weapon, fill);
        case WeaponKind::revolver: return buildRevolver(w, e, weapon, fill);
        case WeaponKind::remoter: return buildRemoteDetonator(w, e, weapon, fill);
        // For these kinds `fill` is never called, so the weapon gains neither a behaviour nor the
        // shared fields. A new firearm kind needs its own case above, or it ends up here silently.
        default: return;
    }
}

}  // namespace scenes
