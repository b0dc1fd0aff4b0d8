// The title menu's tutorial buttons and screens, as the scene wires them; it acts on none of them.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace menuscene {

class MMTutorialHandlerScript : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> btnBattleTutorial;
    platform::Ref<platform::GameObject> btnStore;
    platform::Ref<platform::GameObject> btnOrgBattle;
    platform::Ref<platform::GameObject> btnTutorialBattle;
    std::vector<platform::Ref<platform::GameObject>> MMScreen;
    std::vector<platform::Ref<platform::GameObject>> EnvSelectionScreen;
};

}  // namespace menuscene
