// The start-up scene's behaviour: the title card stays a few seconds, then the title menu comes.
#pragma once

#include "platform/core/Component.h"

namespace menus {

class StartNextScene : public platform::Behaviour {
public:
    int mNextScene = 1;                 // kept for the scene data; the title menu is loaded by name
    float mPlaySceneInSeconds = 6.0f;   // seconds of game time the start-up scene stays

private:
    void onStart() override;
    platform::Routine ShowThenLoadTitleMenu();
};

}  // namespace menus
