// A camera: what the front end draws through. The main camera is the first active one tagged
// kMainCameraTag.
#pragma once

#include "platform/core/Component.h"

namespace platform {

inline constexpr const char* kMainCameraTag = "MainCamera";

// What fills the picture behind the scene's shapes: a sky with its sun, or the background colour.
enum class CameraClear { Sky, SolidColor };

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    Vec4 backgroundColor{0.45f, 0.6f, 0.8f, 1.0f};
    int depth = 0;
    CameraClear clearFlags = CameraClear::SolidColor;  // Sky: the background colour tints the sky
};

}  // namespace platform
