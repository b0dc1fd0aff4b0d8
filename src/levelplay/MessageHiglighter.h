// A text label that pulses between white and green for as long as it is shown.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace levelplay {

class MessageHiglighter : public platform::Behaviour {
public:
    float flashDuration = 0.05f;   // seconds per step
    float flashFadeAmount = 0.1f;  // colour change per step

private:
    platform::Ref<platform::Text> _text;
    bool flashFadeIn = false;  // going towards green

    void onEnable() override;
    platform::Routine Pulse();
};

}  // namespace levelplay
