// The robot-invasion level screen: one button per level of the chosen map, opened by the map's
// robot-invasion ladder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/LevelButtons.h"

namespace menus {

class LevelSelectionAlienMode : public platform::Behaviour {
public:
    LevelButtonList btnLevels;
    int SelectedEnv = 0;
    std::vector<std::string> envName;
    platform::Ref<platform::GameObject> loadingScreen;
    platform::Ref<SceneNote> sceneNote;

    void BtnOnLevelClick(int levelID);
    void SetButtonHighlighter(int btnButtonID);
    void DisableLevelCountNo();
    void EnableLevelCountNo(int count);

private:
    void onEnable() override;
    void onDisable() override;

    std::shared_ptr<platform::AsyncLoad> asyncLoadLevel;
};

}  // namespace menus
