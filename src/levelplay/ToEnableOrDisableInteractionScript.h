// While it is on: objects hidden, buttons dead, flags showing their pictures and an agent halted;
// switched off, everything comes back and the agent walks at 7.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace levelplay {

class ToEnableOrDisableInteractionScript : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Image>> flagImages;
    std::vector<platform::Sprite> flagsSprites;
    std::vector<platform::Ref<platform::GameObject>> objToDisable;
    std::vector<platform::Ref<platform::Button>> btnToDisable;
    platform::Ref<platform::NavMeshAgent> agent;

    static constexpr float kWalkSpeed = 7.0f;

    void ToSetAnimator();

private:
    void onEnable() override;
    void onDisable() override;
    void SetInteraction(bool on);
};

}  // namespace levelplay
