// A light on a scene object: colour, brightness and reach. The front end lights the scene with it;
// game code changes its intensity (flickering lamps).
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Light : public Component {
public:
    Vec4 color{1.0f, 0.95f, 0.85f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
};

}  // namespace platform
