// A droid's wreck: takes the dead droid's pose and motion, burns out (the burning material's
// "_BurnLevel" rises to 1), sheds its burnt parts and physics, fades ("_Visibility" falls to 0) and
// goes, at once when the player walks out of its trigger volume.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace opponents {

// The wreck's material values; the wreck's shapes show them (darker as it burns, fading out).
struct WreckMaterial {
    float _BurnLevel = 0.0f;
    float _Visibility = 1.0f;
};

class DroidDestroyer : public platform::Behaviour {
public:
    platform::Ref<platform::Rigidbody> rigidbody;
    platform::Ref<platform::GameObject> effect;
    std::vector<platform::Ref<platform::GameObject>> partsToDestroy;
    std::vector<platform::Ref<platform::GameObject>> burnEffects;
    bool deactivateOnly = false;
    float destructionDelay = 0.0f;
    float destructionSpeed = 0.5f;
    bool addTorque = false;
    float torqueScale = 1.0f;
    platform::ForceMode mode = platform::ForceMode::Impulse;
    WreckMaterial burnMaterial;

    void SetTarget(platform::GameObject& target);
    void AlignToTransform(platform::GameObject& target, platform::GameObject& ragdoll);
    const WreckMaterial& burning() const { return material; }

private:
    void onStart() override;
    void onTriggerExit(platform::Collider& other) override;
    platform::Routine BurnOut();
    void show(const WreckMaterial& m);

    WreckMaterial material;
};

}  // namespace opponents
