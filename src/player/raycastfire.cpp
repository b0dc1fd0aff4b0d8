// The player's shot resolution.
#include "player/raycastfire.h"

#include <glm/gtx/quaternion.hpp>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/TutorialHandlerScript.h"
#include "levelplay/UIManagerScript.h"
#include "opponents/BarrelExplotionHandlerScript.h"
#include "opponents/DroidHealth.h"
#include "opponents/EnemyWrapperScript.h"
#include "opponents/HealthScript.h"
#include "opponents/HitBox.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ScreenFeedback.h"
#include "platform/core/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/World.h"
#include "progress/MMStatsHolder.h"
#include "words/GameMode.h"
#include "words/Layers.h"
#include "words/Tags.h"

namespace player {

using platform::GameObject;
using platform::RaycastHit;
using platform::Vec3;

namespace {

// Resolves the player's shots with rays cast from this object's own position. Each frame the
// aiming ray updates the auto-fire request and the crosshair. A shot runs firebullet() once per
// projectile, which casts separate rays for plant pots, mates and the real hit along one spread
// direction, then routes the real hit by its tag. Order matters there: a soldier's state is noted
// before the damage message and read again after it, so the marker can tell a kill from a hit. A
// counted headshot changes the shared damage and force, which later shots then use too.
constexpr float kHeadshotDamage = 1000.0f;
constexpr float kHeadshotForce = 2000.0f;
constexpr float kHeadshotWindow = 1.5f;
constexpr float kDroidShotDamage = 20.0f;
constexpr float kMeleeReach = 3.0f;
constexpr float kMeleeDamage = 1000.0f;
constexpr float kMeleePush = 5000.0f;
constexpr float kPlantPotPush = 1000.0f;

// The soldier that a hit box belongs to, if any.
opponents::HealthScript* soldierOf(GameObject& hitBox) {
    auto* box = hitBox.getComponent<opponents::HitBox>();
    return box ? box->myScript.get() : nullptr;
}

// A soldier fights on the player's side when its wrapper says so.
bool isFriendHitBox(GameObject& hitBox) {
    opponents::HealthScript* soldier = soldierOf(hitBox);
    if (!soldier) return false;
    auto* wrapper = soldier->getComponent<opponents::EnemyWrapperScript>();
    // The wrapper may sit on the soldier's own object or on a parent. With neither, the soldier
    // counts as no friend.
    if (!wrapper) wrapper = soldier->getComponentInParent<opponents::EnemyWrapperScript>();
    return wrapper && wrapper->isfriend;
}

}  // namespace

void raycastfire::onAwake() {
    GM = world().findObjectOfType<levelplay::GameManagerScript>();
    // Found once here and kept as references; each use tests them again, so a level without a
    // camera or tracer skips those steps.
    if (platform::Camera* cam = world().mainCamera()) mainCamTransform = &cam->gameObject();
    tracer = getComponent<platform::BulletTracer>();
}

// ---- Aiming, each frame --------------------------------------------------------------------------

void raycastfire::onUpdate() {
    const platform::Time& t = time();
    // While time stands still the look direction keeps its last value; the aiming ray below is
    // cast regardless.
    if (t.timeScale() > 0.0f && t.deltaTime() > 0.0f) {
        if (GameObject* cam = mainCamTransform.get()) {
            const Vec3 from = cam->transform().position();
            weaponRay = {from, transform().forward()};
            // The ray starts at the camera but runs along this object's forward, so the result is
            // this object's heading, not the camera's.
            weaponLookDirection = platform::math::normalized(weaponRay.point(20.0f) - from);
        }
    }
    RaycastHit hit;
    if (!platform::physics().raycast(transform().position(), transform().forward(), range, mask, hit)) return;
    // The crosshair goes by layer, while the shots below are routed by tag.
    const bool onEnemy = hit.layer() == words::kEnemyLayer;
    if (isAutoFire) startFire = onEnemy;
    if (auto* screens = levelplay::UIManagerScript::Insatnce.get()) screens->SetCrossHairOnEnemy(onEnemy);
}

// ---- Shots -------------------------------------------------------------------------------------

void raycastfire::fire() {
    // Each projectile draws its own spread and deals full damage: 8 projectiles at 50 can add up
    // to 400. If one counts as a headshot, the rest of the loop already uses the raised damage.
    for (int i = 0; i < projectilecount; ++i) firebullet();
}

// Adds two independent offsets to forward. With a spread of 0.1, the largest draw on one axis
// tilts the ray about 5.7 degrees, and the largest on both about 8. The result is not scaled back
// to length 1.
Vec3 raycastfire::SpreadDirection(float spread) {
    platform::Random& random = world().random();
    const float a = random.range(-spread, spread);
    const float b = random.range(-spread, spread);
    return transform().forward() + a * transform().up() + b * transform().right();
}

// The three rays share d, so they test the same line against different layers. The first two act
// even when the last one misses, and neither deals damage. A pot that lies in mask as well gets
// the ordinary push on top of this one.
void raycastfire::firebullet() {
    platform::Physics& physics = platform::physics();
    platform::Log& log = world().log();
    const Vec3 d = SpreadDirection(inaccuracy);
    const Vec3 origin = transform().position();

    // Push check: a plant pot on any layer is knocked over.
    RaycastHit push;
    if (physics.raycast(origin, d, range, platform::Physics::kAllLayers, push)) {
        log.info("Shot passes " + push.gameObject()->name());
        if (push.compareTag(words::kPlantPotTag) && push.rigidbody) {
            log.info("Plant pot pushed");
            push.rigidbody->addForce(platform::math::normalized(d) * kPlantPotPush);
        }
    }

    // Friendly fire: a mate on the companions' layer complains.
    RaycastHit mate;
    const int companions = physics.nameToLayer(words::kCompanionLayerName);
    // A negative layer number skips the check and never reaches layerBit.
    if (companions >= 0 &&
        physics.raycast(origin, d, range, platform::Physics::layerBit(companions), mate) &&
        mate.compareTag(words::kHitBoxTag) && isFriendHitBox(*mate.gameObject()))
        if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>()) director->TriggerOnFriendHitVO();

    RaycastHit hit;
    // A miss ends here, with no damage, marker, shot line or tracer.
    if (!physics.raycast(origin, d, range, mask, hit)) return;
    // The calls below may destroy what was hit, so the tag is copied now and the object is held by
    // a reference that is tested again later.
    platform::Ref<GameObject> target(hit.gameObject());
    const std::string tag = hit.tag();

    // Headshot, counted once in its window; the raised damage stays until the next draw.
    if (tag == words::kHeadshotTag && !isOneHS) {
        // Raised before the damage message goes out, so this same shot deals 1000 instead of the
        // default 50.
        damage = kHeadshotDamage;
        if (auto* gm = GM.get()) gm->TriggerHeadshot();
        force = kHeadshotForce;
        // For the next 1.5 seconds a further headshot skips this block, so it is not counted
        // again, yet it still deals the raised damage.
        isOneHS = true;
        if (auto* gm = GM.get()) gm->TriggerFloatingDamage(*target, 1);
        invoke(&raycastfire::AutoIsOneHSDisabler, kHeadshotWindow);
    }

    // Routes by what was hit.
    if (tag == words::kDemoEnemyTag) {
        if (auto* tutorial = world().findObjectOfType<levelplay::TutorialHandlerScript>())
            tutorial->TriggerWeaponSwitcherTutorial();
    } else if (tag == words::kBarrelTag) {
        if (auto* barrel = target->getComponent<opponents::BarrelExplotionHandlerScript>()) barrel->DoDamageExplodeBarrel();
    } else if (tag == words::kDroidsAITag) {
        // The droid behind the collider takes the shot.
        if (auto* droid = target->getComponentInParent<opponents::DroidHealth>()) {
            // A droid takes a fixed 20 here, whatever damage holds. The general damage message
            // further down is still sent to the collider.
            droid->OnDamage(opponents::DamageInfo(opponents::DamageType::Bullet, kDroidShotDamage, d, hit, &gameObject()));
            log.info("Fire on droids!");
        }
    }
    if (tag == words::kHitBoxTag) {
        if (auto* gm = GM.get())
            if (GameObject* box = target.get()) gm->TriggerFloatingDamage(*box, 0);
        // Written before the damage message, so the shooter's index is already in place when the
        // damage is handled.
        if (GameObject* box = target.get())
            if (opponents::HealthScript* soldier = soldierOf(*box)) soldier->hitBy = playerID;
    }

    // Pushes along the aim, not along the spread direction, at the point of impact.
    if (hit.rigidbody) hit.rigidbody->addForceAtPosition(force * transform().forward(), hit.point);
    // Must come before the damage message. A soldier at 30 health is noted as alive here; if the
    // message then leaves 0 or less, the marker shows a kill. Taken afterwards, that soldier would
    // pass for a body and show nothing.
    const ShotVictim victim = VictimOf(tag, target.get());
    if (GameObject* struck = target.get()) platform::sendMessageUpwards(*struck, "Damage", damage);
    ShowHitMarker(tag, victim);

    // The shot line from the muzzle to the hit.
    if (!lineprefab.empty())
        if (GameObject* line = world().instantiate(lineprefab, origin, transform().rotation()))
            if (auto* renderer = line->getComponent<platform::LineRenderer>()) {
                GameObject* muzzle = currentmuzzle.get();
                renderer->setPosition(0, muzzle ? muzzle->transform().position() : origin);
                renderer->setPosition(1, hit.point);
            }

    // Takes this projectile's own direction, so each tracer of a multi-projectile shot differs.
    if (useTracers) startRoutine(TracerRoutine(d));
    // Tested again because the damage may have removed the object, and the effect is parented to
    // it.
    if (target) ImpactByTag(tag, hit);
}

// One ray with a fixed spread of 0.1, whatever inaccuracy holds. It uses its own reach, push and
// damage, and neither counts headshots nor shows a marker.
void raycastfire::fireMelee() {
    const Vec3 d = SpreadDirection(0.1f);
    RaycastHit hit;
    if (!platform::physics().raycast(transform().position(), d, kMeleeReach, mask, hit)) return;
    platform::Ref<GameObject> target(hit.gameObject());
    const std::string tag = hit.tag();
    if (hit.rigidbody) hit.rigidbody->addForceAtPosition(kMeleePush * transform().forward(), hit.point);
    platform::sendMessageUpwards(*target, "Damage", kMeleeDamage);
    // The object may be gone after the damage. Only the flesh tag gives blood here; a hit box gets
    // the melee effect.
    if (target) PlaceImpact(tag == words::kFleshSurfaceTag ? impactblood : impactmelee, hit, world().random());
}

// Ends the counting window only; damage and force keep their raised values.
void raycastfire::AutoIsOneHSDisabler() { isOneHS = false; }

// ---- The crosshair's hit marker ------------------------------------------------------------------

raycastfire::ShotVictim raycastfire::VictimOf(const std::string& tag, GameObject* struck) {
    // Stays empty for scenery, barrels and mates, which is how ShowHitMarker() knows to show
    // nothing.
    ShotVictim victim;
    if (!struck) return victim;
    if (tag == words::kHitBoxTag || tag == words::kHeadshotTag) {
        if (opponents::HealthScript* soldier = soldierOf(*struck); soldier && !isFriendHitBox(*struck)) {
            victim.soldier = soldier;
            // Exactly 0 health already counts as dead.
            victim.wasAlive = soldier->health > 0.0f;
        }
    } else if (tag == words::kDroidsAITag) {
        if (auto* droid = struck->getComponentInParent<opponents::DroidHealth>()) {
            victim.droid = droid;
            victim.wasAlive = droid->health > 0.0f;
        }
    }
    return victim;
}

void raycastfire::ShowHitMarker(const std::string& tag, const ShotVictim& victim) {
    float healthLeft = 0.0f;
    if (auto* soldier = victim.soldier.get())
        healthLeft = soldier->health;
    else if (auto* droid = victim.droid.get())
        healthLeft = droid->health;
    else
        return;  // walls, barrels and mates show nothing
    // Without this test, each further shot into a body would show another kill.
    if (!victim.wasAlive) return;  // a body on the ground
    platform::HitMarkerKind kind = platform::HitMarkerKind::Hit;
    // Checked before the headshot, so a fatal headshot shows the kill marker.
    if (healthLeft <= 0.0f)
        kind = platform::HitMarkerKind::Kill;
    else if (tag == words::kHeadshotTag)
        kind = platform::HitMarkerKind::Headshot;
    world().service<platform::ScreenFeedback>().showHitMarker(kind);
}

// ---- Tracer and impacts ------------------------------------------------------------------------

platform::Routine raycastfire::TracerRoutine(Vec3 d) {
    if (GameObject* cam = mainCamTransform.get()) {
        const platform::Transform& c = cam->transform();
        // Starts from the camera, not the muzzle. With a zero tracerOffset the start is 0.15 units
        // straight ahead of it; the offset's x is not read.
        tracerOrigin = c.position() + c.up() * tracerOffset.y + c.forward() * smokeForward +
                       weaponLookDirection * tracerOffset.z;
        if (auto* effect = tracer.get())
            effect->shoot(tracerOrigin, weaponLookDirection + d, tracerDist, tracerSwimDist, true);
    }
    // Nothing follows the wait; the co_await is what makes this function a coroutine.
    co_await platform::nextFrame();
}

// With no stats holder the mode is unknown, and the answer is no blood.
bool raycastfire::BloodAllowed() const {
    progress::MMStatsHolder* holder = progress::MMStatsHolder::Instance.get();
    return holder && words::gameMode(holder->selectedMode) != words::GameMode::RobotInvasion;
}

void raycastfire::ImpactByTag(const std::string& tag, const RaycastHit& hit) {
    // A mark on the scenery is only a look: its turn comes from the looks' own draws, so the
    // shots that strike walls leave the game's draws (spreads, spawns, the soldiers' choices) as
    // they were.
    platform::Random& scenery = world().looksRandom();
    if (tag == words::kImpactSurfaceTag) {
        GameObject* effect = PlaceImpact(impactnormal, hit, scenery);
        // An empty sound list is caught before pick() is asked for an element.
        if (effect && !impactnormalSounds.empty())
            if (auto* source = effect->getComponent<platform::AudioSource>())
                source->playOneShot(world().random().pick(impactnormalSounds));
    } else if (tag == words::kConcreteSurfaceTag) {
        PlaceImpact(impactconcrete, hit, scenery);
    } else if (tag == words::kNodecalSurfaceTag) {
        PlaceImpact(impactnodecal, hit, scenery);
    } else if (tag == words::kMetalSurfaceTag) {
        PlaceImpact(impactmetal, hit, scenery);
    } else if (tag == words::kWoodSurfaceTag) {
        PlaceImpact(impactwood, hit, scenery);
    } else if (tag == words::kWaterSurfaceTag) {
        PlaceImpact(impactwater, hit, scenery);
    } else if (tag == words::kGlassSurfaceTag) {
        PlaceImpact(impactglass, hit, scenery);
    } else if (tag == words::kFleshSurfaceTag || tag == words::kHitBoxTag || tag == words::kHeadshotTag) {
        // Blood takes its turn from the game's own draws, not the looks' draws. When blood is not
        // allowed, that draw is not made either.
        if (BloodAllowed()) PlaceImpact(impactblood, hit, world().random());
    }
}

GameObject* raycastfire::PlaceImpact(const std::string& effect, const RaycastHit& hit, platform::Random& turns) {
    if (effect.empty()) return nullptr;
    // glm::rotation needs both vectors at length 1, hence the normalizing. On a floor the two
    // agree and nothing tilts; on a wall the effect tips by 90 degrees.
    const platform::Quat alongNormal = glm::rotation(Vec3(0, 1, 0), platform::math::normalized(hit.normal));
    GameObject* copy = world().instantiate(effect, hit.point, alongNormal);
    if (!copy) return nullptr;
    // Drawn only once a copy exists, so an empty or failed template uses up no random number.
    const int turn = turns.range(-90, 90);
    copy->transform().rotate(Vec3(0.0f, static_cast<float>(turn), 0.0f));
    // Parented after it is placed, so the mark follows a moving surface.
    if (GameObject* surface = hit.gameObject()) copy->transform().setParent(&surface->transform(), true);
    return copy;
}

}  // namespace player
