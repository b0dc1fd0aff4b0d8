// The survival mission message.
#include "levelplay/messageController.h"

#include "levelplay/GameManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Utf8.h"
#include "platform/core/World.h"
#include "words/Tags.h"

namespace levelplay {

// Polls each frame until a game manager exists and an object with the mission-text tag turns up,
// then clears its label and starts the typing routine. The found flag keeps this to one start,
// even if the panel is destroyed later.
void messageController::onUpdate() {
    if (GameManagerScript::Instance.empty() || messagePanel || found) return;
    platform::GameObject* panel = world().findWithTag(words::kMissionTextTag);
    if (!panel) return;
    messagePanel = panel;
    found = true;
    message = panel->getComponentInChildren<platform::Text>();
    if (auto* label = message.get()) label->text.clear();
    startRoutine(TypeMessage());
}

platform::Routine messageController::TypeMessage() {
    const size_t length = platform::utf8::count(missionMessage);
    // The bound is inclusive because i is a prefix length: a 3-character message shows 0, 1, 2 and
    // then 3 characters.
    for (size_t i = 0; i <= length; ++i) {
        if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(typeSound);
        if (auto* label = message.get()) label->text = platform::utf8::prefix(missionMessage, i);
        co_await platform::waitSeconds(typeWait);
    }
    co_await platform::waitSeconds(endWait);
    if (auto* panel = messagePanel.get()) panel->setActive(false);
}

}  // namespace levelplay
