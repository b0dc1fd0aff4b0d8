// Prepares the window's drawing for each scene while it loads (behind the loading screen), so its
// first frame draws without making atlases: a per-world service that the window runner fills while
// its window is open.
#pragma once

#include <functional>

#include "platform/core/Service.h"

namespace frontend {

class ScenePreparation : public platform::Service {
public:
    using Service::Service;
    std::function<void()> prepare;  // empty while no window is open

private:
    void onSceneLoaded() override {
        if (prepare) prepare();
    }
};

}  // namespace frontend
