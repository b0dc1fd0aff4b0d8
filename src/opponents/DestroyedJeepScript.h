// A jeep wreck: flung by its push as it appears, and gone a while later.
#pragma once

#include "platform/core/Component.h"

namespace opponents {

class DestroyedJeepScript : public platform::Behaviour {
public:
    platform::Vec3 forceVector{0.0f};  // the push given at start
    float removeTimeInSeconds = 5.0f;

private:
    void onStart() override;
};

}  // namespace opponents
