// The survival mission message: types its text into the mission-text panel, letter by letter with a
// typing sound, then hides the panel.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace levelplay {

class messageController : public platform::Behaviour {
public:
    platform::Ref<platform::Text> message;
    std::string missionMessage;                      // the text to type
    platform::Ref<platform::GameObject> messagePanel;
    float typeWait = 0.0f;   // seconds per character
    float endWait = 0.0f;    // seconds the full text stays
    platform::AudioClip typeSound;

private:
    void onUpdate() override;
    platform::Routine TypeMessage();

    bool found = false;
};

}  // namespace levelplay
