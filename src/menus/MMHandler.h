// The main menu: the same behaviour runs the title menu "MM" and the play selection "MM2", each with
// its own screens. It shows the coins, the player's name, avatar and flag and the settings, switches
// screens, stores the choice of mode and map in the state holder, loads the store, the tutorial and
// the levels behind its loading screen, and pays 500 coins for a watched video.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace progress {
class MMStatsHolder;
}

namespace menus {

class SceneNote;

class MMHandler : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    static platform::InstanceSlot<MMHandler> instance;
    bool isMM = false;
    std::string rateUsLink;
    std::string moreGameLink;
    std::vector<platform::Sprite> onOffSprites;  // 0 while muted, 1 while sound is on
    platform::Ref<platform::Image> btnMusic;
    platform::Ref<platform::Slider> sensitivityHandler;
    platform::Ref<platform::RichText> coinsCounter;
    ObjectRef loadingScreen;
    std::vector<ObjectRef> btnEnv;
    std::vector<ObjectRef> btnEnvLock;
    std::vector<platform::Sprite> flagsSprites;
    std::vector<std::string> flagsName;
    std::vector<ObjectRef> btnFlags;
    int selectedFlagID = 0;
    platform::Ref<platform::Image> mmFlagImage;
    std::vector<ObjectRef> selectedImage;
    platform::Ref<platform::Text> flagNameT;
    std::vector<platform::Sprite> playerIcons;
    platform::Ref<platform::Image> playerMIcon;
    platform::Ref<platform::Image> playerProfileIcon;
    platform::Ref<platform::RichText> playerNameTag;
    std::vector<ObjectRef> screens;
    // The game's own store page, opened by BtnRateUs (a setting).
    std::string ownStorePageLink;
    // Says so when the tutorial level is not in the game yet.
    platform::Ref<SceneNote> sceneNote;

    // Screens by index.
    static constexpr int kHome = 0, kMapSelection = 2, kLevelSelection = 3, kModeSelection = 5, kProfile = 6,
                         kBackFromHome = 7, kTeamMatchLevels = 8, kSceneOpened = 9, kRobotInvasionLevels = 10,
                         kSurvivalLevels = 11;

    void SetModeID(int modeID);
    void OnEnvClick(int env_ID);
    void OnEnvSelectionClick();
    void OnProfileClick();
    void OnBtnBackClick();
    void TriggerGameplay();
    void BtnOnStoreClick();
    void BtnOnDemoEnvSelection();
    void BtnOnQuit();
    void BtnOnRateUSClick();
    void BtnOnMoreGameClick();
    void BtnRateUs();
    void BtnOnMusicClick();
    void AdjustSensitivity(float value);
    void BtnOnLanguageFlagClick(int flagID);
    void BtnOnFlagSelectedOK();
    void SetPlayerMIcon();
    void WatchVideo();
    void OnVideoComplete();
    void AddCoins(int count);
    void TriggerAds(int sceneID);
    platform::Routine LoadLevel(const std::string& sceneName);

    // Click sounds.
    void BtnFightSFX();
    void BtnLevelSelectSFX();
    void BtnLevelClicklSFX();
    void BtnGenericUISFX();
    void BtnNextInGunSelectionSFX();
    void BtnModeSelectButtonClick();
    void BtnBackSFX();
    void BtnForwardSFX();
    void BtnStoreSFX();
    void BtnAdCoinSFX();
    void BtnYesSFX();
    void BtnNoSFX();
    void BtnNormalSFX();
    void BtnEnvClickSFX();

    bool screenOpen(int index) const;
    void setScreen(int index, bool open);

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void showCoins();
    void showSound(bool muted);

    platform::Ref<progress::MMStatsHolder> msh;
    std::shared_ptr<platform::AsyncLoad> asyncLoadLevel;
    platform::ListenerId videoListener = 0;
};

}  // namespace menus
