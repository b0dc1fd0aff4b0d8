// The voice-over and effects director.
#include "audio/SoundHandlerScript.h"

#include "levelplay/SoloModeHandlerScript.h"
#include "platform/services/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/PreferenceStore.h"
#include "platform/core/World.h"
#include "progress/SavedKeys.h"
#include "teammatch/DTMManagerScript.h"

namespace audio {

using platform::AudioSource;

// Plays voice lines, effects and music when other code asks, through two sources: bgSource carries
// one music track at a time, and otherSource takes one-shot clips, mainly by way of PlayOnce. A
// trigger names its clip directly, draws it with PickRandom or looks it up by number with Entry;
// the last two give null when there is nothing to play. Delayed lines run as routines, and flags
// hold back lines that must not repeat too soon. This slot holds the one instance kept across
// scenes, which onAwake registers.
platform::InstanceSlot<SoundHandlerScript> SoundHandlerScript::Insatnce;

void SoundHandlerScript::onAwake() {
    world().service<platform::Application>().setSleepTimeout(platform::Application::SleepTimeout::NeverSleep);
    // One director for the whole run; a later copy removes itself.
    if (Insatnce.empty()) {
        Insatnce.set(this);
        // Keeping the object through scene loads also keeps its flags, so islowHealthVO set in one
        // level still counts in the next.
        world().dontDestroyOnLoad(gameObject());
    } else if (Insatnce.get() != this) {
        world().destroy(gameObject());
    }
    // A player who switched sound off starts silent.
    if (platform::prefs().getInt(progress::keys::isSound) == 1)
        if (auto* listener = world().findObjectOfType<platform::AudioListener>()) listener->setEnabled(false);
}

// Here 1 mutes and any other number unmutes, the same sense as the saved isSound, where 1 means
// off. The choice is not saved here, and only sources that exist at the time of the call are
// changed.
void SoundHandlerScript::ToSetSound(int toSet) {
    const bool mute = toSet == 1;
    if (auto* s = bgSource.get()) s->mute = mute;
    if (auto* s = otherSource.get()) s->mute = mute;
    for (AudioSource* s : world().findObjectsOfType<AudioSource>(true)) s->mute = mute;
}

// ---- helpers -----------------------------------------------------------------------------------

void SoundHandlerScript::PlayOnce(const Clip& clip, float volume) {
    // Without an effects source the clip is dropped quietly, so callers need no check of their
    // own.
    if (auto* s = otherSource.get()) s->playOneShot(clip, volume);
}

// Returns a pointer into the list, so use it before the list can change. The upper end of the draw
// is left out: three clips give index 0, 1 or 2, and an empty list returns before any draw.
const SoundHandlerScript::Clip* SoundHandlerScript::PickRandom(const Clips& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(world().random().range(0, static_cast<int>(list.size())))];
}

// Makes a number from outside harmless: with four clips, 0 to 3 give a clip, while -1 and 4 give
// null. The negative test must come before the cast to size_t, which would turn -1 into a huge
// index.
const SoundHandlerScript::Clip* SoundHandlerScript::Entry(const Clips& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// Takes the clip by value because the routine goes on after its caller has returned; a reference
// could by then point at nothing. The source is looked up only after the wait, in PlayOnce.
platform::Routine SoundHandlerScript::PlayDelayed(Clip clip, float delay, float volume) {
    co_await platform::waitSeconds(delay);
    PlayOnce(clip, volume);
}

// ---- voice lines -------------------------------------------------------------------------------

void SoundHandlerScript::TriggerSurpriseVO() {
    if (auto* c = PickRandom(surpriseVO)) PlayOnce(*c);
}

// Looks for the solo handler on each call, because this object stays while scenes change and a
// stored answer would go stale.
void SoundHandlerScript::TriggerReloadVO() {
    // Solo-style levels always use the first reload line.
    const Clip* c = world().findObjectOfType<levelplay::SoloModeHandlerScript>() ? Entry(reloadVO, 0) : PickRandom(reloadVO);
    if (c) PlayOnce(*c);
}

void SoundHandlerScript::TriggerGrenadeVO() {
    if (auto* c = PickRandom(grenadeVO)) PlayOnce(*c, 0.6f);
}

void SoundHandlerScript::TriggerOnEnemyKIllVO() {
    if (auto* c = PickRandom(onEnemyKill)) PlayOnce(*c, 0.7f);
}

void SoundHandlerScript::TriggerOnFriendKIllVO() {
    if (auto* c = PickRandom(onFriendKill)) PlayOnce(*c, world().random().range(0.5f, 0.8f));
}

void SoundHandlerScript::TriggerOnEnemyBossKIllVO() {
    if (auto* c = PickRandom(onEnemyBoss)) PlayOnce(*c);
}

void SoundHandlerScript::TriggerOnFriendHitVO() {
    // A complaint never overlaps itself: blocked for exactly the chosen clip's length.
    if (isfriendhit) return;
    const Clip* c = PickRandom(friendHitVO);
    // Leaves before the flag is set, since without a clip there is no length to time the release
    // by.
    if (!c) return;
    PlayOnce(*c, world().random().range(0.5f, 0.8f));
    isfriendhit = true;
    // This timer is what lifts the block. With a clip of 1.4 seconds, hits during that time are
    // dropped, not queued, and the first hit afterwards speaks again.
    invoke(&SoundHandlerScript::FriendHitPlayed, c->length);
}

void SoundHandlerScript::FriendHitPlayed() { isfriendhit = false; }

// Draws its clip when the wait ends, unlike PlayDelayed, which is handed one at the start.
platform::Routine SoundHandlerScript::PlayAfter321WithDelay(float time) {
    co_await platform::waitSeconds(time);
    TriggerAfter321Sound();
}

void SoundHandlerScript::TriggerAfter321Sound() {
    if (auto* c = PickRandom(after321)) PlayOnce(*c);
}

void SoundHandlerScript::TriggerAtStartVO() {
    // At most one start line every 3 seconds.
    if (startVOCheck) return;
    if (auto* c = PickRandom(atStart)) PlayOnce(*c);
    // Set even when the list was empty, so the pause counts from the accepted call. A call 2
    // seconds later is ignored and does not lengthen the pause.
    startVOCheck = true;
    invoke(&SoundHandlerScript::ClearStartVOCheck, 3.0f);
}

void SoundHandlerScript::ClearStartVOCheck() { startVOCheck = false; }

void SoundHandlerScript::TriggerAtLowHealthVO() {
    // Once per run of the application.
    if (islowHealthVO) return;
    // No timer clears this flag, unlike those for friend hits and start lines.
    islowHealthVO = true;
    PlayOnce(lowHealthVO);
}

// Each call starts its own routine with the same delay, so if the lead changes twice within it,
// both lines are heard, in the order of the changes.
void SoundHandlerScript::TriggerTakingLeadVO() { startRoutine(PlayDelayed(takinLeadVO, vo_TakeLostLeadTDM, 1.0f)); }
void SoundHandlerScript::TriggerLosingLeadVO() { startRoutine(PlayDelayed(lostLeadVO, vo_TakeLostLeadTDM, 1.0f)); }

void SoundHandlerScript::letsGoVOPlay() {
    // In a team match seven in ten respawns get a team line.
    if (world().findObjectOfType<teammatch::DTMManagerScript>()) {
        int roll = world().random().range(0, 10);
        // Rolls 0 to 6 are seven of the ten values and end here, even with an empty team list.
        // Rolls 7 to 9 go on to the general line, as does a level without a team manager.
        if (roll <= 6) {
            if (auto* c = PickRandom(letGoTDMVO)) PlayOnce(*c);
            return;
        }
    }
    PlayOnce(letGoVO);
}

void SoundHandlerScript::TriggerInGameVO() {
    if (auto* c = PickRandom(InGameVO)) PlayOnce(*c);
}

void SoundHandlerScript::TriggerSurvivalEnemiesRemaining(int index) {
    const Clip* c = Entry(survivalEnemiesRemaining, index);
    if (!c) return;
    if (auto* s = otherSource.get()) {
        // Goes past PlayOnce to set the priority as well. It belongs to the shared source, not to
        // this clip, so later clips on otherSource play with it too.
        s->priority = 100;
        s->playOneShot(*c, 1.0f);
    }
}

void SoundHandlerScript::TriggerOnEnemySpawnVO() {}  // spawns are silent
void SoundHandlerScript::TriggerDieSFX() {}         // deaths are silent

void SoundHandlerScript::TriggerPlayerDieTDMSFX() {
    if (auto* c = PickRandom(payerDieSFX)) PlayOnce(*c);
}

// ---- music -------------------------------------------------------------------------------------

void SoundHandlerScript::TriggerMMSelectionBG() {
    if (auto* s = bgSource.get()) {
        // bgSource still carries the loop and volume of the track before, so both are set again
        // before play.
        s->clip = mmBG;
        s->loop = true;
        s->volume = MMVol;
        s->play();
    }
}

void SoundHandlerScript::StopMMSelectionBG() {
    if (auto* s = bgSource.get()) s->stop();
}

// Loop and volume are left as the last track set them: after TriggerMMSelectionBG this one loops
// at MMVol, after TriggerWinLoss it plays once.
void SoundHandlerScript::TriggerLWSelection() {
    if (auto* s = bgSource.get()) {
        s->stop();
        s->clip = LWSBG;
        s->play();
    }
}

void SoundHandlerScript::TriggerGameplay(int /*soundID*/) {
    // One of the first four level tracks, whatever the caller asks for.
    const Clip* c = Entry(gameplayBG, world().random().range(0, 4));
    auto* s = bgSource.get();
    // Returning here leaves the current music running. That happens when the list is shorter than
    // four: with three tracks, a draw of 3 finds no entry.
    if (!c || !s) return;
    s->clip = *c;
    s->volume = GPVol;
    s->loop = true;
    s->play();
}

void SoundHandlerScript::TriggerWinLoss(int soundID) {
    // A result jingle cuts the level music and every running voice line.
    if (auto* s = bgSource.get()) s->stop();
    if (auto* s = otherSource.get()) s->stop();
    // Looked up after both sources have stopped, so a soundID outside the list ends in silence.
    const Clip* c = Entry(missionCompleteFailedClips, soundID);
    auto* s = bgSource.get();
    if (!c || !s) return;
    s->clip = *c;
    // The level music left loop on; without this the jingle would start over. The volume stays
    // that of the track before.
    s->loop = false;
    s->play();
}

// ---- interface sounds --------------------------------------------------------------------------

void SoundHandlerScript::TriggerRewardSFX() { PlayOnce(rewardSFX); }
// Interface sounds share otherSource with the voice lines, so the stop in TriggerWinLoss reaches
// them too.
void SoundHandlerScript::TriggerLevelSelectClick() { PlayOnce(levelSelectClick); }
void SoundHandlerScript::TriggerGenericUIButtonClick() { PlayOnce(genericUIButton); }
void SoundHandlerScript::TriggerFightButtonClick() { PlayOnce(fightButton); }
void SoundHandlerScript::TriggerNextInGunSelection() { PlayOnce(uiNextInGunSelection); }
void SoundHandlerScript::TriggerModeSelectButtonClick() { PlayOnce(modeSelectButton); }
void SoundHandlerScript::TriggerStoreSFX() { PlayOnce(btnStoreSFX); }
void SoundHandlerScript::TriggerLevelClickSFX() { PlayOnce(btnLevelClickSFX); }
void SoundHandlerScript::TriggerEnvSFX() { PlayOnce(btnEnvClickSFX); }
void SoundHandlerScript::TriggerDesDialogueSFX() { PlayOnce(desDialogueSFX); }
void SoundHandlerScript::pickUPSoundPlay() { PlayOnce(pickUpSound); }
void SoundHandlerScript::TriggerBtnPauseSfx() { PlayOnce(btnPause); }
void SoundHandlerScript::TriggerBtnAppearSFX() { PlayOnce(btnOkAppear); }
void SoundHandlerScript::TriggerIronSightSFX() { PlayOnce(ironSightSFX); }
void SoundHandlerScript::TriggerShowInventorySFX() { PlayOnce(showInventorySFX); }
void SoundHandlerScript::TriggerBackSFX() { PlayOnce(btnBackSFX); }
void SoundHandlerScript::TriggerForwardSFX() { PlayOnce(btnForwardSFX); }
void SoundHandlerScript::TriggerCoinAdOnSFX() { PlayOnce(btnAddCoinSFX); }
void SoundHandlerScript::TriggerBtnYesSFX() { PlayOnce(btnYesSFX); }
void SoundHandlerScript::TriggerBtnNoSFX() { PlayOnce(btnNoSFX); }
void SoundHandlerScript::TriggerBtnNormalSFX() { PlayOnce(btnNormalSFX); }
// A new volume for each call keeps a quick run of coins from sounding like one repeated sample;
// TriggerTypingSFX does the same in a quieter range.
void SoundHandlerScript::CoinsAdOnSFX() { PlayOnce(coinSFX, world().random().range(0.3f, 1.0f)); }
void SoundHandlerScript::TriggerWeaponSwitchSFX() { PlayOnce(weaponSwitchSFX); }
void SoundHandlerScript::TriggerHeadShotSFX() { PlayOnce(headshotSFX); }
void SoundHandlerScript::TriggerStarSFX() { PlayOnce(starSFX, 1.0f); }
void SoundHandlerScript::TriggerTypingSFX() { PlayOnce(typingSFX, world().random().range(0.1f, 0.5f)); }
void SoundHandlerScript::TriggerPlayerDeadSFX() { PlayOnce(playerDeadSound); }
void SoundHandlerScript::StartSyringeSoundWithDelay(float time) { startRoutine(PlayDelayed(syringeSound, time, 0.7f)); }
void SoundHandlerScript::TriggerSyringeSound() { PlayOnce(syringeSound, 0.7f); }

// The number counts within the list of one weapon kind: 2 plays pistolReadySFX[2] here and
// RifleReadySFX[2] in TriggerRifleSFX. A number without an entry plays nothing.
void SoundHandlerScript::TriggerPistolSFX(int weaponID) {
    if (auto* c = Entry(pistolReadySFX, weaponID)) PlayOnce(*c);
}
void SoundHandlerScript::TriggerRifleSFX(int weaponID) {
    if (auto* c = Entry(RifleReadySFX, weaponID)) PlayOnce(*c);
}
void SoundHandlerScript::TriggerSMGSFX(int weaponID) {
    if (auto* c = Entry(SMGReadySFX, weaponID)) PlayOnce(*c);
}
void SoundHandlerScript::TriggerShotgunSFX(int weaponID) {
    if (auto* c = Entry(ShotgunReadySFX, weaponID)) PlayOnce(*c);
}
void SoundHandlerScript::TriggerSniperSFX(int weaponID) {
    if (auto* c = Entry(SniperReadySFX, weaponID)) PlayOnce(*c);
}
void SoundHandlerScript::TriggerRPGSFX(int weaponID) {
    if (auto* c = Entry(RPGReadySFX, weaponID)) PlayOnce(*c);
}
void SoundHandlerScript::TriggerWeaponType(int weaponID) {
    if (auto* c = Entry(weaponType, weaponID)) PlayOnce(*c);
}

}  // namespace audio
