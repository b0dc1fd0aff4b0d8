// The menus' short notes.
#include "menus/SceneNote.h"

#include "platform/core/World.h"

namespace menus {

// Shows a note for showSeconds and lets menu buttons check a scene before loading it. Show stops
// the running timer before starting a new one; otherwise the first note's timer would hide the
// second note too early.
void SceneNote::Show(const std::string& text) {
    if (platform::Text* l = label.get()) l->text = text;
    gameObject().setActive(true);
    stopAllRoutines();
    startRoutine(HideLater());
}

platform::Routine SceneNote::HideLater() {
    co_await platform::waitRealSeconds(showSeconds);
    gameObject().setActive(false);
}

bool sceneReadyOrNote(const std::string& scene, platform::Ref<SceneNote> note, const std::string& text) {
    if (!scene.empty() && platform::world().hasScene(scene)) return true;
    // The log line is written even when there is no note object to show the text.
    platform::world().log().info("no scene '" + scene + "' yet: " + text);
    if (SceneNote* n = note.get()) n->Show(text);
    return false;
}

}  // namespace menus
