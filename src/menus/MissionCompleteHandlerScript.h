// The mission-complete screen of a solo-style level: settles the won mission (lifetime statistics,
// rank, the level ladder of the mode, the survival place, the analytics event), then counts the kills,
// headshots and earned coins up, pays the coins, shows the stars and finally offers its buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/MissionResultScreen.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "words/GameMode.h"

namespace audio {
class SoundHandlerScript;
}
namespace progress {
class MMStatsHolder;
}

namespace menus {

class MissionCompleteHandlerScript : public MissionResultScreen {
public:
    MissionCompleteHandlerScript() : MissionResultScreen(100, 200) {}

    std::vector<ObjectRef> stars;  // the three star pictures, shown in order
    int obtainedStars = 0;

private:
    platform::Ref<progress::MMStatsHolder> mmData;
    platform::Ref<audio::SoundHandlerScript> shs;

public:
    ObjectRef btnNext, btnRestart, btnHome;
    platform::Ref<platform::Image> healthBar;  // its fill amount is the health left
    ObjectRef weaponPanel;
    ObjectRef textReference;   // carries the panel's text label
    ObjectRef imageReference;  // carries the panel's picture
    std::vector<platform::Sprite> weaponSprites;
    std::vector<std::string> description;  // parallel to weaponSprites

private:
    bool canShowWeaponPanel = false;

public:
    // Puts weapon `index` on the weapon panel, which then appears after the stars. Call it after the
    // screen opened: opening clears the request.
    void SetWeaponPanel(int index);

    // The last level of a map: its screen offers no buttons.
    static constexpr int kLastLevel = 39;

private:
    void onAwake() override;
    void onEnable() override;

    void AdvanceLadder(words::GameMode mode, int map, int level);
    void SurvivalSettlement(int level);
    platform::Routine AddingStuff() override;
    platform::Routine ShowStars();
    platform::Routine CountHeadshotsThenPay();
    void FinishWhenDone();
    int levelNumber() const;

    bool starsDone = false;
    bool coinsPaid = false;
};

}  // namespace menus
