// Opens the in-game ad break once each time the kill count reaches 11, 21, 31 and so on.
#pragma once

#include "platform/core/Component.h"

namespace ads {

class AdControllerInGame : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> InGameAd;  // the ad break, inactive until opened
    bool shownAd = false;                          // a break may open at the next matching kill count

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace ads
