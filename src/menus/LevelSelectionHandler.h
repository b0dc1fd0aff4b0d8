// The level screen of solo, bomb defusal and survival (and of any other mode, as solo): one button per
// level of the chosen map, opened as far as the saved ladder allows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/LevelButtons.h"

namespace menus {

class LevelSelectionHandler : public platform::Behaviour {
public:
    LevelButtonList btnLevels;
    int SelectedEnv = 0;
    std::vector<std::string> envName;  // the level scene of each map
    platform::Ref<platform::GameObject> loadingScreen;
    bool isBombMode = false;
    platform::Ref<SceneNote> sceneNote;  // says so when the map has no level scene yet

    void BtnOnLevelClick(int levelID);
    void SetButtonHighlighter(int btnButtonID);
    void DisableLevelCountNo();
    void EnableLevelCountNo(int count);

private:
    void onEnable() override;
    void onDisable() override;
    void OpenPosition(int i);
    void OpenLadder(int map, int ladder);

    std::shared_ptr<platform::AsyncLoad> asyncLoadLevel;
};

}  // namespace menus
