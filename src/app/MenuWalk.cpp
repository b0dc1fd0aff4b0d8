// The bot's walk through the menus.
#include "app/MenuWalk.h"

#include "app/AutoplayBot.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetInput.h"
#include "progress/SavedKeys.h"
#include "words/SceneNames.h"

namespace app {

namespace {

using platform::GameObject;

constexpr int kMaxWaitFrames = 60 * 60;  // a minute of frames for any scene to come

class Walk {
public:
    Walk(platform::World& world, double fps, const std::function<void(const std::string&)>& onLine)
        : world_(world), frameTime_(1.0 / fps), onLine_(onLine) {}

    void step() {
        world_.step(frameTime_);
        if (world_.activeSceneName() != lastScene_) {
            lastScene_ = world_.activeSceneName();
            if (onLine_) onLine_("scene " + lastScene_);
        }
    }

    bool waitForScene(const std::string& scene) {
        for (int i = 0; i < kMaxWaitFrames && world_.activeSceneName() != scene; ++i) step();
        return world_.activeSceneName() == scene;
    }

    // Taps the visible, interactable widget of that name, as a finger would; false when there is none.
    bool tap(const std::string& name) {
        GameObject* target = nullptr;
        auto& input = world_.service<platform::WidgetInput>();
        input.visitInDrawOrder([&](GameObject& o, const platform::Rect&) {
            if (o.name() != name) return;
            if (auto* s = o.getComponent<platform::Selectable>(); s && s->isInteractable()) target = &o;
        });
        const bool tapped = target && input.tap(*target);
        step();
        return tapped;
    }

    // Taps the widget once it shows (a result screen brings its buttons after counting up), then
    // waits for the scene the tap loads.
    bool tapInto(const std::string& widget, const std::string& scene, std::string& error) {
        bool tapped = tap(widget);
        for (int i = 0; i < kMaxWaitFrames && !tapped; ++i) tapped = tap(widget);
        if (!tapped) error = "no '" + widget + "' to tap in " + world_.activeSceneName();
        else if (!waitForScene(scene)) error = "'" + widget + "' did not lead to " + scene;
        return error.empty();
    }

    void announceScene() {
        lastScene_ = world_.activeSceneName();
        if (onLine_) onLine_("scene " + lastScene_);
    }

private:
    platform::World& world_;
    double frameTime_;
    const std::function<void(const std::string&)>& onLine_;
    std::string lastScene_;
};

}  // namespace

MenuWalkReport walkMenusAndPlay(platform::World& world, int levels, double fps,
                                const std::function<void(const std::string&)>& onLine) {
    MenuWalkReport report;
    Walk walk(world, fps, onLine);
    world.loadScene(words::kStartUpScene);
    walk.announceScene();
    std::string& error = report.error;
    if (!walk.waitForScene(words::kTitleMenuScene)) {
        error = "the start-up scene never led to the title menu";
        return report;
    }
    // Title menu, store, play selection: solo, map 0, the level the ladder has reached.
    if (!walk.tapInto("BtnPlay", words::kWeaponStoreScene, error)) return report;
    if (!walk.tapInto("BtnNext", words::kPlaySelectionScene, error)) return report;
    const int ladder = world.service<platform::PreferenceStore>().getInt(progress::keys::soloLadder(0));
    if (!walk.tap("BtnSolo") || !walk.tap("BtnMap0")) {
        error = "the solo mode or map 0 could not be chosen";
        return report;
    }
    const std::string level = "BtnLevel" + std::to_string(ladder);
    if (!walk.tapInto(level, words::kMap1Scene, error)) return report;

    autoplay(world, levels, fps, [&](const LevelOutcome& o) {
        if (onLine) onLine(formatOutcome(o));
    });
    // The last result screen's home button leads back to the title menu.
    report.reachedTitleMenuAgain = walk.tapInto("BtnHome", words::kTitleMenuScene, error);
    return report;
}

}  // namespace app
