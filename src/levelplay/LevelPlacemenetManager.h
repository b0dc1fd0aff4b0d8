// The placed (hand-built) levels of a map: which level's objects show, how many kills it expects,
// the completion of a level that is won on its kills alone, and the level's instruction voice line.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace levelplay {

class LevelPlacemenetManager : public platform::Behaviour {
public:
    static platform::InstanceSlot<LevelPlacemenetManager> Instance;

    std::vector<platform::Ref<platform::GameObject>> levels;  // one per level number
    std::vector<int> EnemiesInLevel;                          // kills each level expects
    std::vector<bool> isKillBAse;                             // the level completes on its kills alone
    int SelectedLevelID = 0;
    int enemyInSelectedLevel = 0;
    bool isRemoteGrenadePicked = false;
    std::vector<platform::AudioClip> instructionVO;           // per level number
    platform::Ref<platform::Text> enemyCounter;

    // Plays the chosen level's instruction line (levels 0 to 8) on the director's effects source.
    void TriggerLevelVO();
    // Marks a level as completing on its kills alone.
    void SetKIllBAseInLevel(int levelID);

private:
    void onAwake() override;
    void onUpdate() override;

    bool isCompleted = false;
};

}  // namespace levelplay
