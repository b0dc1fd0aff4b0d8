// The start-up scene's wait for the title menu.
#include "menus/StartNextScene.h"

#include "platform/core/World.h"
#include "words/SceneNames.h"

namespace menus {

void StartNextScene::onStart() { startRoutine(ShowThenLoadTitleMenu()); }

platform::Routine StartNextScene::ShowThenLoadTitleMenu() {
    co_await platform::waitSeconds(mPlaySceneInSeconds);
    // Loaded directly: the start-up scene has nothing the player could press meanwhile.
    world().loadScene(words::kTitleMenuScene);
}

}  // namespace menus
