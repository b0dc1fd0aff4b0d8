// The weapon store's tutorial step: a first-time player who has not passed it sees only the way
// forward (Next), not Back.
#pragma once

#include "platform/core/Component.h"

namespace menuscene {

class MMWeaponSelectionTutorialHandler : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> btnNext;
    platform::Ref<platform::GameObject> btnBack;

    void ChangeSceneIDFOrTutorial();

private:
    void onEnable() override;
};

}  // namespace menuscene
