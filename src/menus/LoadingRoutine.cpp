// The shared loading routine.
#include "menus/LoadingRoutine.h"

namespace menus {

platform::Routine LoadLevel(platform::Ref<platform::GameObject> loadingScreen, std::string sceneName,
                            std::shared_ptr<platform::AsyncLoad>& asyncLoadLevel) {
    if (platform::GameObject* screen = loadingScreen.get()) screen->setActive(true);
    // The caller's handle is written before the first wait, while the caller is surely alive; the
    // waits below read only the routine's own copy.
    std::shared_ptr<platform::AsyncLoad> load = platform::world().loadSceneAsync(sceneName);
    asyncLoadLevel = load;
    while (!load->isDone) co_await platform::nextFrame();
}

}  // namespace menus
