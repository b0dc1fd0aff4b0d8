// The pause screen's own adjustments each time it opens: the ad offers only where ads can be shown,
// and the survival note only in a survival level.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace levelplay {

class PauseHandler : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> adsPanel;  // the ad offers on the pause screen
    platform::Ref<platform::GameObject> survivalMessage;        // a note shown in survival

private:
    void onEnable() override;
};

}  // namespace levelplay
