// The boss cutscene's shots.
#include "levelplay/BossCutsceneManager.h"

#include "levelplay/GameManagerScript.h"
#include "platform/core/World.h"
#include "platform/core/Camera.h"
#include "player/Firearm.h"
#include "player/weaponselector.h"

namespace levelplay {

using platform::GameObject;

// Shots can be switched in two ways: enabling the object starts a routine that shows each for its
// own time, and the names registered here let messages call the Play methods. Enabling first turns
// off the main camera, the muzzle flash and every shot, so the sequence begins from a known state.
BossCutsceneManager::BossCutsceneManager() {
    answer("Play1", &BossCutsceneManager::Play1);
    answer("Play2", &BossCutsceneManager::Play2);
    answer("Play3", &BossCutsceneManager::Play3);
}

void BossCutsceneManager::onEnable() {
    if (platform::Camera* camera = world().mainCamera()) {
        mainCamera = &camera->gameObject();
        camera->gameObject().setActive(false);
    }
    if (auto* gm = world().findObjectOfType<GameManagerScript>()) Player = gm->player;
    // The weapon's flash would hang in the air while the player is off screen.
    if (GameObject* p = Player.get())
        if (auto* carrier = p->getComponentInChildren<player::weaponselector>())
            if (player::Firearm* gun = carrier->FirearmOf(carrier->currentweapon))
                if (GameObject* flash = gun->muzzle.get()) flash->setActive(false);
    for (auto& shot : cutsceneObjects)
        if (GameObject* o = shot.get()) o->setActive(false);
    // Back to the first shot, since the index is a member and would otherwise stay at the end
    // after an earlier run.
    cutsceneIndex = 0;
    startRoutine(PlayShots());
}

platform::Routine BossCutsceneManager::PlayShots() {
    for (; cutsceneIndex < static_cast<int>(cutsceneObjects.size()); ++cutsceneIndex) {
        const size_t i = static_cast<size_t>(cutsceneIndex);
        GameObject* shot = cutsceneObjects[i].get();
        if (shot) shot->setActive(true);
        // A shot without a time of its own waits 0 seconds: with three shots and times of 2 and 3,
        // the third gets 0.
        co_await platform::waitSeconds(i < cutsceneTimes.size() ? cutsceneTimes[i] : 0.0f);
        // Looked up again, because the object may have been destroyed during the wait.
        if ((shot = cutsceneObjects[i].get())) shot->setActive(false);
    }
}

void BossCutsceneManager::showShot(int index, bool on) {
    // Lets the Play methods name shots 0 to 2 even when the list is shorter.
    if (index < 0 || index >= static_cast<int>(cutsceneObjects.size())) return;
    if (GameObject* o = cutsceneObjects[static_cast<size_t>(index)].get()) o->setActive(on);
}

void BossCutsceneManager::Play1() { showShot(0, true); }

void BossCutsceneManager::Play2() {
    showShot(0, false);
    showShot(1, true);
}

void BossCutsceneManager::Play3() {
    showShot(1, false);
    showShot(2, true);
}

}  // namespace levelplay
