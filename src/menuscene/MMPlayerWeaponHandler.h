// The walker's five weapon models in the title menu's walk-through: fire, loop, reload and put away
// each one by playing its named clip, and the muzzle flashes that go with them.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Animation;
}

namespace menuscene {

class MMPlayerWeaponHandler : public platform::Behaviour {
public:
    // The animation codes every weapon operation understands.
    static constexpr int kFireOnce = 0;  // also stops a looping fire
    static constexpr int kFireLoop = 1;
    static constexpr int kReload = 2;
    static constexpr int kHide = 3;

    platform::Ref<platform::GameObject> pdrModel;
    platform::Ref<platform::Animation> pdrAnimation;
    platform::Ref<platform::Animation> smgAnimator;
    platform::Ref<platform::Animation> thumperAnim;
    platform::Ref<platform::Animation> carbineAnimator;
    platform::Ref<platform::Animation> scrifleAniamtor;
    std::vector<platform::Ref<platform::GameObject>> weaponsMuzzle;

    void TrigerPDRAnim(int animID);
    void TrigerSMGAnim(int animID);
    void TrigerCarbineAnim(int animID);
    void TrigerThumperAnim(int animID);
    void TrigerScrifleAnim(int animID);
    void DisablingWeaponMuzzle();
    // Turns the handler's object toward `destination` on the horizontal plane.
    void FaceTarget(platform::Vec3 destination);
};

}  // namespace menuscene
