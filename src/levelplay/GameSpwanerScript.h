// The level bootstrap: the intro shots of the first two levels with their skip button, the gameplay
// copy of "GamePlayData" made behind the loading panel, the mode's adjustments (survival restarts
// the level manager and wakes the survival flow) and the helicopter that flies in last.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace levelplay {

// One intro shot and how long it lasts.
struct CutScnes {
    platform::Ref<platform::GameObject> cutscene;
    float cutsceneTime = 0.0f;
};

class GameSpwanerScript : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;


    bool isLastManStanding = false;
    ObjectRef heli;
    ObjectRef cutsceneSkip;  // its parent is its frame
    ObjectRef pickupItems1, pickupItems2;
    ObjectRef Fader;
    ObjectRef Env;
    std::vector<CutScnes> playerCutScene1;  // level 0
    std::vector<CutScnes> playerCutScene2;  // level 1
    ObjectRef CutSceneMainObj;
    ObjectRef Jungle;
    std::vector<ObjectRef> scifiObj;
    std::vector<ObjectRef> otherObj;
    ObjectRef loading;

    // The skip button: the rest of the intro is dropped and the gameplay copy comes at once.
    void SkipCutsceneFunction();

private:
    void onEnable() override;
    void onStart() override;

    platform::Routine StartSequence();
    platform::Routine PlayShots(const std::vector<CutScnes>& shots);
    platform::Routine EndOfIntro();
    platform::Routine GameplayCopy();
    platform::Routine SkipSequence();
    void Ready();
    void SurvivalSetUp();

    platform::RoutineId startSequence_ = 0;
    bool copyMade_ = false;
    bool skipped_ = false;
};

}  // namespace levelplay
