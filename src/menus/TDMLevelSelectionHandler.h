// The team-match level screen: the levels the team-match ladder opens; a level hands over to the
// team set-up screen.
#pragma once

#include "menus/LevelButtons.h"

namespace menus {

class TDMLevelSelectionHandler : public platform::Behaviour {
public:
    LevelButtonList btnLevls;
    platform::Ref<platform::GameObject> teamAssigningScreen;

    void btnOnTdmLevelClick(int envID);
    void SetLevelID(int levelID);
    void SetButtonHighlighter(int btnButtonID);
    void DisableLevelCount();

private:
    void onEnable() override;
};

}  // namespace menus
