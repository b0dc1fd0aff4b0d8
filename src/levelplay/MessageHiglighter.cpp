// The pulsing label.
#include "levelplay/MessageHiglighter.h"

#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace levelplay {

// Pulses a label between white and green by moving red and blue together while green and alpha
// stay at 1. Enabling finds the label and starts the routine, which ends once the label is gone.
void MessageHiglighter::onEnable() {
    _text = getComponent<platform::Text>();
    startRoutine(Pulse());
}

platform::Routine MessageHiglighter::Pulse() {
    // Each pass runs one direction to its end, then turns.
    for (;;) {
        platform::Text* label = _text.get();
        if (!label) co_return;
        if (flashFadeIn) {
            // The label is fetched again after each wait, as it may have gone meanwhile. From 1,
            // steps of 0.1 every 0.05 s take about half a second.
            while ((label = _text.get()) && label->color.z > 0.0f) {
                const platform::Vec4 c = label->color;
                label->color = platform::Vec4(c.x - flashFadeAmount, 1.0f, c.z - flashFadeAmount, 1.0f);
                co_await platform::waitSeconds(flashDuration);
            }
            flashFadeIn = false;
        } else {
            // A label that is already white skips this loop and turns straight towards green.
            while ((label = _text.get()) && label->color.z < 1.0f) {
                const platform::Vec4 c = label->color;
                label->color = platform::Vec4(c.x + flashFadeAmount, 1.0f, c.z + flashFadeAmount, 1.0f);
                co_await platform::waitSeconds(flashDuration);
            }
            flashFadeIn = true;
        }
    }
}

}  // namespace levelplay
