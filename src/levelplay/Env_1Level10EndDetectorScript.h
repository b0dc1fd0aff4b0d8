// The ending of the first map's last placed level: the player walks into the police chief's
// volume, the view turns to the talk scene, and the talk's animation opens mission complete.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Animator;
}

namespace levelplay {

class Env_1Level10EndDetectorScript : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;

private:
    bool isOnce = false;

public:
    platform::Ref<platform::Animator> policeChiefAnimator;
    ObjectRef tpsPlayerPos;  // where the player model stands for the talk
    ObjectRef effect;
    std::vector<ObjectRef> cutSceneData;
    std::vector<ObjectRef> objToEnable;
    std::vector<ObjectRef> objToDisable;

    Env_1Level10EndDetectorScript();

    // Called by the talk's animation: mission complete after 5 s of real time.
    void TriggerMissionCompleteScreen();

private:
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace levelplay
