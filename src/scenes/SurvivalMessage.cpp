// The survival mission message.
#include "scenes/SurvivalMessage.h"

#include "levelplay/MessageHiglighter.h"
#include "levelplay/messageController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/LevelWidgets.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;

// Splits the message into two parts with different lifetimes: the text panel goes on a canvas
// under the survival flow, while the controller goes under the root. No pointer joins them here,
// so the panel's tag is the controller's way to it. The controller gets its text, waits and sound
// as plain fields.
void buildSurvivalMessage(World& w, GameObject& root, GameObject& survivalFlow) {
    // The panel sits under the countdown, clear of the alive panel and the kill counter.
    survivalFlow.addComponent<Canvas>().sortOrder = 6;
    RectTransform::of(survivalFlow).stretch();
    GameObject& panelObject = widget(w, survivalFlow, "MissionText", kCentre, {0.0f, -40.0f}, {560.0f, 48.0f});
    panelObject.setTag(words::kMissionTextTag);
    Text& text = label(w, panelObject, "Text", kCentre, {0.0f, 0.0f}, "", 26, {560.0f, 48.0f});
    text.gameObject().addComponent<levelplay::MessageHiglighter>();

    GameObject& controllerObject = child(w, root, "MessageController");
    // Adding the source must not make a noise by itself; the typing sound is handed to the
    // controller below.
    controllerObject.addComponent<AudioSource>().playOnAwake = false;
    auto& messages = controllerObject.addComponent<levelplay::messageController>();
    messages.missionMessage = "Survive: be the last one standing";
    messages.typeWait = 0.04f;
    messages.endWait = 2.0f;
    messages.typeSound = w.service<AudioClips>().add("typeKey", 0.05f);
}

}  // namespace scenes
