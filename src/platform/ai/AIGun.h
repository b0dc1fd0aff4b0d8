// The soldier AI's gun: while the controller wants to fire and the aim rotator is on target, fires
// bursts of bullets (copies of `bulletTemplate`) from the muzzle toward the target's aim point, at
// shotsPerSecond, each turned off the line by up to spreadDegrees drawn from the world's random source.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {

class AIController;
class AITargetFinder;
class AIAimRotator;
class AISoundSet;
class AIAnimationDriver;

class AIGun : public Component {
public:
    std::string bulletTemplate;  // a template with an AIBullet on it
    Ref<GameObject> muzzle;      // where bullets start; the object raised by muzzleHeight when unset
    float muzzleHeight = 1.4f;
    float shotsPerSecond = 5.0f;
    float spreadDegrees = 3.0f;
    int burstLength = 4;         // shots in a burst; 0 or less: one endless burst
    float burstPause = 0.8f;     // seconds between bursts
    float range = 35.0f;

    // Fires one bullet toward `aim` now (the cycle calls it; tests may too).
    GameObject* fireAt(Vec3 aim);
    int shotsFired() const { return fired_; }
    Vec3 muzzlePosition() const;

private:
    void onAwake() override;
    void onUpdate() override;

    Ref<AIController> controller_;
    Ref<AITargetFinder> finder_;
    Ref<AIAimRotator> rotator_;
    Ref<AISoundSet> sounds_;
    Ref<AIAnimationDriver> driver_;
    double nextShot_ = 0.0;
    int inBurst_ = 0;
    int fired_ = 0;
    bool warned_ = false;
};

}  // namespace platform
