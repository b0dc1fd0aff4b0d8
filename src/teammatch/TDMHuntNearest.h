// Keeps a team-match member in the fight: a member that knows of no opponent is told of the
// nearest one every few seconds and goes after it, so the two teams meet across the map.
#pragma once

#include "platform/core/Component.h"

namespace teammatch {

class TDMHuntNearest : public platform::Behaviour {
public:
    float seekSeconds = 3.0f;

private:
    void onEnable() override;
    void Seek();
};

}  // namespace teammatch
