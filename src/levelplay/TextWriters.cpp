// The story typer.
#include "levelplay/TextWriters.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace levelplay {

// Enabling starts a routine that appends the story to the label without clearing it first, so a
// second enabling adds the text again; "abc" is complete after three waits, 0.12 s.
void TextWriters::onEnable() { startRoutine(Typer(story)); }

platform::Routine TextWriters::Typer(std::string instruction) {
    co_await platform::waitSeconds(kCharacterWait);
    for (char c : instruction) {
        if (auto* click = getComponent<platform::AudioSource>()) click->play();
        if (auto* label = getComponent<platform::Text>()) label->text += c;
        co_await platform::waitSeconds(kCharacterWait);
    }
}

}  // namespace levelplay
