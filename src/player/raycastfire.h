// The player's shot resolution: the aiming ray that colours the crosshair and drives auto-fire, the
// rays of each projectile with their spread, headshots, damage routed by what was hit, pushes, the
// shot line, the tracer, the impact effects by surface, and the short melee strike.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/effects/BulletTracer.h"
#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace levelplay {
class GameManagerScript;
}
namespace opponents {
class DroidHealth;
class HealthScript;
}

namespace player {

class raycastfire : public platform::Behaviour {
public:
    using Object = platform::Ref<platform::GameObject>;

    float force = 500.0f;   // push given to hit rigid bodies (2000 after a headshot)
    float damage = 50.0f;   // damage per projectile (1000 after a headshot)
    float range = 100.0f;   // length of every ray but the melee one
    int mask = platform::Physics::kDefaultRaycastLayers;  // layers of the aiming, shot and melee rays
    int projectilecount = 1;
    float inaccuracy = 0.1f;  // largest offset along up and right per unit of forward
    std::string lineprefab;   // template of the shot line (two-point line renderer)
    Object currentmuzzle;     // start of the shot line, set by the firearm before each shot
    std::vector<platform::AudioClip> impactnormalSounds;
    std::string impactnormal, impactconcrete, impactwood, impactblood, impactwater, impactmetal, impactglass,
        impactmelee, impactnodecal;  // impact effect templates
    bool isAutoFire = false;  // set by the in-level screens from the saved "isAutoFire"
    bool startFire = false;   // auto-fire request read by the firearms
    int playerID = 0;         // the player's index in its team list
    platform::Ref<levelplay::GameManagerScript> GM;
    platform::Ray weaponRay;
    platform::Vec3 weaponLookDirection{0.0f, 0.0f, 1.0f};
    float smokeForward = 0.15f;  // tracer start distance in front of the camera
    bool isOneHS = false;        // a headshot was counted less than 1.5 s ago
    bool useTracers = true;
    float tracerDist = 30.0f;
    float tracerSwimDist = 5.0f;
    platform::Vec3 tracerOrigin{0.0f};
    Object mainCamTransform;
    platform::Vec3 tracerOffset{0.0f};  // y along the camera's up, z along the look direction

    void fire();        // every projectile of a shot
    void firebullet();  // one projectile
    void fireMelee();   // the short melee strike: 3 units, 1000 damage
    void AutoIsOneHSDisabler();


private:
    void onAwake() override;
    void onUpdate() override;

    platform::Routine TracerRoutine(platform::Vec3 d);
    // The effect of a template at a hit: up along the surface normal, turned a random whole number of
    // degrees (drawn from `turns`) about that axis, parented to what was hit.
    platform::GameObject* PlaceImpact(const std::string& effect, const platform::RaycastHit& hit,
                                      platform::Random& turns);
    void ImpactByTag(const std::string& tag, const platform::RaycastHit& hit);
    bool BloodAllowed() const;
    platform::Vec3 SpreadDirection(float spread);

    // The soldier or droid a shot struck, as it stood before the shot's damage.
    struct ShotVictim {
        platform::Ref<opponents::HealthScript> soldier;
        platform::Ref<opponents::DroidHealth> droid;
        bool wasAlive = false;
    };
    ShotVictim VictimOf(const std::string& tag, platform::GameObject* struck);
    // The crosshair's marker: a hit, a headshot, or the kill this shot made.
    void ShowHitMarker(const std::string& tag, const ShotVictim& victim);

    platform::Ref<platform::BulletTracer> tracer;
};

}  // namespace player
