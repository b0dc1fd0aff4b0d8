// A short note on a menu screen, shown for a moment and gone again: what a button says when the
// place it leads to is not in the game yet.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace menus {

class SceneNote : public platform::Behaviour {
public:
    platform::Ref<platform::Text> label;  // the note's text, on this object or under it
    float showSeconds = 2.0f;             // real seconds the note stays

    // Shows `text`; a second note replaces the first and stays its own full time.
    void Show(const std::string& text);

private:
    platform::Routine HideLater();
};

// Shows the note when there is one; returns whether `scene` can be loaded. An empty or unknown scene
// shows `text` instead.
bool sceneReadyOrNote(const std::string& scene, platform::Ref<SceneNote> note, const std::string& text);

}  // namespace menus
