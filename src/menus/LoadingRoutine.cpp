// The shared loading routine.
#include "menus/LoadingRoutine.h"

#include "platform/ui/Image.h"

namespace menus {

namespace {

platform::Image* progressBarOf(platform::GameObject* screen) {
    if (!screen) return nullptr;
    for (platform::Image* image : screen->getComponentsInChildren<platform::Image>(true))
        if (image->type == platform::Image::Type::Filled) return image;
    return nullptr;
}

void showProgress(const platform::Ref<platform::GameObject>& screen, float progress) {
    if (platform::Image* bar = progressBarOf(screen.get())) bar->setFillAmount(progress);
}

}  // namespace

platform::Routine LoadLevel(platform::Ref<platform::GameObject> loadingScreen, std::string sceneName,
                            std::shared_ptr<platform::AsyncLoad>& asyncLoadLevel,
                            std::function<void()> whenMissing) {
    platform::World& w = platform::world();
    if (!w.hasScene(sceneName)) {
        // Nothing to wait for: the player stays where the button was pressed, never under a
        // loading screen that would not go.
        w.log().error("LoadLevel: there is no scene named '" + sceneName + "' to load; staying in '" +
                      w.activeSceneName() + "'");
        if (platform::GameObject* screen = loadingScreen.get()) screen->setActive(false);
        if (w.time().timeScale() < 1.0f) w.time().setTimeScale(1.0f);
        if (whenMissing) whenMissing();
        co_return;
    }
    if (platform::GameObject* screen = loadingScreen.get()) screen->setActive(true);
    showProgress(loadingScreen, 0.0f);
    // The caller's handle is written before the first wait, while the caller is surely alive; the
    // waits below read only the routine's own copy.
    std::shared_ptr<platform::AsyncLoad> load = w.loadSceneAsync(sceneName);
    asyncLoadLevel = load;
    while (!load->isDone) {
        co_await platform::nextFrame();
        showProgress(loadingScreen, load->progress);
    }
}

}  // namespace menus
