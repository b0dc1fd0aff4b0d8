// The lifetime of a tracer copy (and of other short-lived effect copies): it removes itself after
// `despawnTime` seconds.
#pragma once

#include "platform/core/Component.h"

namespace player {

class TracerScript : public platform::Behaviour {
public:
    float despawnTime = 1.0f;

private:
    void onStart() override;
    platform::Routine Despawn();
};

}  // namespace player
