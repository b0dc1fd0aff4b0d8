// The voice-over and effects director: one for the whole run, playing music on `bgSource` and
// interface sounds and voice lines on `otherSource`, triggered by name from every part of the game.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace audio {

// Collects the game's sound clips in public fields and pairs them with trigger methods that other
// code calls by moment, such as a button click, a kill or a reload. A moment with one sound has a
// single Clip, while one with alternatives or an id to choose by has a Clips list. The private
// helpers divide the same way: PlayOnce takes a clip, PickRandom and Entry take a list. A few
// private flags, exposed read-only, remember which lines were used or are held back.
class SoundHandlerScript : public platform::Behaviour {
public:
    using Clip = platform::AudioClip;
    using Clips = std::vector<platform::AudioClip>;

    // Static, so the whole program shares one slot; callers must use the name exactly as spelled
    // here.
    static platform::InstanceSlot<SoundHandlerScript> Insatnce;

    // AudioBridge clamps a source's volume to 0..1, so a source set above 1.0 sounds no louder
    // than at 1.0.
    float MMVol = 1.0f;
    float GPVol = 1.0f;
    // Looping music has to be this source's own clip, because AudioBridge ignores the loop flag
    // for one-shots.
    platform::Ref<platform::AudioSource> bgSource;
    // Sounds can overlap on this source, so a change to its volume, pitch or mute also reaches
    // those still playing, at the next AudioBridge sync.
    platform::Ref<platform::AudioSource> otherSource;
    Clip mmBG;
    Clip btnStoreSFX, btnLevelClickSFX, btnEnvClickSFX;
    // VoiceLines.cpp names the spoken types weaponType0 to weaponType5, pistol first and rocket
    // launcher last.
    Clips weaponType;
    Clip LWSBG;
    Clips pistolReadySFX, RifleReadySFX, SMGReadySFX, ShotgunReadySFX, SniperReadySFX, RPGReadySFX;
    Clip weaponSwitchSFX;
    Clips gameplayBG;
    Clips missionCompleteFailedClips;
    Clip desDialogueSFX;
    Clip btnOkAppear;
    Clip btnPause;
    Clip ironSightSFX;
    Clip showInventorySFX;
    Clip headshotSFX;
    Clips dieSFX;
    Clips payerDieSFX;
    Clips friendHitVO;
    Clip lowHealthVO;
    Clip takinLeadVO;
    Clip lostLeadVO;
    Clip playerDeadSound;
    Clip rewardSFX;
    Clip btnForwardSFX, btnBackSFX, btnAddCoinSFX, btnNoSFX, btnYesSFX, btnNormalSFX;
    Clip coinSFX;
    Clip starSFX;
    Clip typingSFX;
    Clip letGoVO;
    Clip pickUpSound;
    Clips letGoTDMVO;
    Clips InGameVO;
    Clips surpriseVO;
    Clips onEnemyKill;
    Clips onFriendKill;
    Clips atStart;
    Clips onEnemyBoss;
    Clips onEnemySpawn;
    Clips survivalEnemiesRemaining;
    Clips reloadVO;
    Clips grenadeVO;
    Clips after321;
    Clip levelSelectClick, fightButton, genericUIButton, uiNextInGunSelection, modeSelectButton;
    Clip syringeSound;

    // The sound setting: 1 mutes, 0 unmutes both sources and every source in the scene.
    void ToSetSound(int toSet);

    // Triggers.
    void TriggerSurpriseVO();
    void TriggerReloadVO();
    void TriggerGrenadeVO();
    void TriggerOnEnemyKIllVO();
    void TriggerOnFriendKIllVO();
    void TriggerOnEnemyBossKIllVO();
    void TriggerOnFriendHitVO();
    platform::Routine PlayAfter321WithDelay(float time);
    void TriggerAfter321Sound();
    void TriggerRewardSFX();
    void TriggerAtStartVO();
    void TriggerAtLowHealthVO();
    void TriggerTakingLeadVO();
    void TriggerLosingLeadVO();
    void TriggerLevelSelectClick();
    void TriggerGenericUIButtonClick();
    void TriggerFightButtonClick();
    void TriggerNextInGunSelection();
    void TriggerModeSelectButtonClick();
    void TriggerMMSelectionBG();
    void StopMMSelectionBG();
    void TriggerStoreSFX();
    void TriggerLevelClickSFX();
    void TriggerEnvSFX();
    void TriggerLWSelection();
    void TriggerPistolSFX(int weaponID);
    void TriggerRifleSFX(int weaponID);
    void TriggerSMGSFX(int weaponID);
    void TriggerShotgunSFX(int weaponID);
    void TriggerSniperSFX(int weaponID);
    void TriggerRPGSFX(int weaponID);
    void TriggerWeaponType(int weaponID);
    void TriggerGameplay(int soundID);
    void TriggerWinLoss(int soundID);
    void TriggerDesDialogueSFX();
    void letsGoVOPlay();
    void pickUPSoundPlay();
    void TriggerBtnPauseSfx();
    void TriggerBtnAppearSFX();
    void TriggerIronSightSFX();
    void TriggerShowInventorySFX();
    void TriggerBackSFX();
    void TriggerForwardSFX();
    void TriggerCoinAdOnSFX();
    void TriggerBtnYesSFX();
    void TriggerBtnNoSFX();
    void TriggerBtnNormalSFX();
    void CoinsAdOnSFX();
    void TriggerWeaponSwitchSFX();
    void TriggerHeadShotSFX();
    void TriggerDieSFX();
    void TriggerPlayerDieTDMSFX();
    void TriggerStarSFX();
    void TriggerTypingSFX();
    void TriggerPlayerDeadSFX();
    void TriggerInGameVO();
    void StartSyringeSoundWithDelay(float time);
    void TriggerSyringeSound();
    void TriggerSurvivalEnemiesRemaining(int index);
    void TriggerOnEnemySpawnVO();
    void FriendHitPlayed();

    // Read by tests: the once-only and once-per-window flags.
    bool friendHitPlaying() const { return isfriendhit; }
    bool lowHealthPlayed() const { return islowHealthVO; }
    bool startLineBlocked() const { return startVOCheck; }

private:
    void onAwake() override;

    void PlayOnce(const Clip& clip, float volume = 1.0f);
    // PlayOnce takes a reference, so a null result from this helper or from Entry has to be caught
    // before it is dereferenced for that call.
    const Clip* PickRandom(const Clips& list);
    const Clip* Entry(const Clips& list, int index);
    void ClearStartVOCheck();
    // The clip is taken by value: a reference could dangle if the caller's clip went away before
    // the delay ran out.
    platform::Routine PlayDelayed(Clip clip, float delay, float volume);

    // Starts false, so startLineBlocked() reports no block until something sets it.
    bool startVOCheck = false;
    int enemySpawnCheck = 3;
    bool isfriendhit = false;
    bool islowHealthVO = false;
    float vo_TakeLostLeadTDM = 2.0f;
};

}  // namespace audio
