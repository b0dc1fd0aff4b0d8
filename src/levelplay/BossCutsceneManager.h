// The boss cutscene: its shots one after the other, with the main camera off and the player's
// muzzle flash hidden. The solo flow opens and closes the cutscene and brings the camera back.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace levelplay {

class BossCutsceneManager : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> cutsceneObjects;  // the shots
    std::vector<float> cutsceneTimes;                                  // seconds per shot

    BossCutsceneManager();

    // Shot switches for animation events: shot 0, then 1, then 2.
    void Play1();
    void Play2();
    void Play3();

private:
    int cutsceneIndex = 0;
    platform::Ref<platform::GameObject> mainCamera;
    platform::Ref<platform::GameObject> Player;

    void onEnable() override;
    platform::Routine PlayShots();
    void showShot(int index, bool on);
};

}  // namespace levelplay
