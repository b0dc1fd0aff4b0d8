// The soldier AI's animation driver: keeps the soldier's animator parameters in step with what the
// soldier does: "Engaging" while it knows of a target, "Speed" and "Forwards" from its walk, "Crouch"
// while it sits in cover, "FiredAt" the moment its gun fires, and the "Stagger" trigger. Parameters
// the animator lacks are left out. disengage() switches it off for good (a dying soldier).
#pragma once

#include <string>

#include "platform/animation/PoseParameters.h"
#include "platform/core/Component.h"

namespace platform {

class Animator;
class NavMeshAgent;
class AITargetFinder;
class AIController;

class AIAnimationDriver : public Component {
public:
    Ref<Animator> animator;  // the animator on the object when unset
    std::string engagingParameter = "Engaging";
    std::string speedParameter = "Speed";
    std::string forwardsParameter = "Forwards";
    std::string staggerTrigger = "Stagger";
    std::string crouchParameter = pose::kCrouch;
    std::string firedAtParameter = pose::kFiredAt;
    float updateSeconds = 0.1f;   // the walk values are sent this often (the soldiers' turns are spread)

    void stagger();
    void fired();  // the gun fired now
    void disengage();
    bool isDisengaged() const { return disengaged_; }

private:
    void onAwake() override;
    void onEnable() override;
    void onUpdate() override;

    Ref<NavMeshAgent> agent_;
    Ref<AITargetFinder> finder_;
    Ref<AIController> controller_;
    bool disengaged_ = false;
    int engaging_ = -1;  // last value sent; -1 none yet
    int crouching_ = -1;
    float speed_ = -1.0f;
    float forwards_ = -1.0f;
    double nextUpdate_ = 0.0;
};

}  // namespace platform
