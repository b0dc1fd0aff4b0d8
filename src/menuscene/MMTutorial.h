// The run's marker of the menus' tutorial: whether the weapon-selection step has been passed. It is
// made by the title menu and kept across scene loads.
#pragma once

#include "platform/core/Component.h"

namespace menuscene {

class MMTutorial : public platform::Behaviour {
public:
    static platform::InstanceSlot<MMTutorial> Instance;

    int sceneID = 0;  // 0 until the weapon-selection step has been passed

private:
    void onAwake() override;
};

}  // namespace menuscene
