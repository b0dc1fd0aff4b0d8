// The showcase camera of the store and the result screens: it circles its centre slowly by itself,
// and a finger dragged across the screen turns it faster either way; the view widens back to 60°.
#pragma once

#include "platform/core/Component.h"

namespace player {

class CamRotate : public platform::Behaviour {
public:
    float TouchRotateSpeed = 5.0f;
    float cameraRotateSpeed = 5.0f;
    platform::Ref<platform::GameObject> vehicleRoot;  // the centre it circles
    float x = 0.0f;  // degrees turned per frame
    float y = 0.0f;  // no use

private:
    void onUpdate() override;
};

}  // namespace player
