// A full-screen image that fades out shortly after the scene starts, then takes its whole widget
// away.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
}

namespace levelplay {

class Fade : public platform::Behaviour {
public:
    static constexpr float kHoldAfterLoad = 0.8f;  // seconds after the scene load before the fade moves

    platform::Ref<platform::Image> fadeImage;
    float fadeLength = 1.0f;  // seconds

private:
    float t = 0.0f;

    void onEnable() override;
    void onUpdate() override;
};

}  // namespace levelplay
