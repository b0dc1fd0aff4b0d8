// The script of one placed level: how the level starts (controller, player places, objects shown
// and hidden) and what happens once its enemies are all down.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace levelplay {

class LevelHandlerScript : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    bool isControllerDisable = false;
    ObjectRef fpsPlayerPos, tpsPlayerPos;  // the player's and the player model's places
    bool isEnableOnClear = false;
    std::vector<ObjectRef> objToEnableOnAllKills;
    std::vector<ObjectRef> objDisableOnStart;
    std::vector<ObjectRef> objEnableOnStart;

private:
    bool isOnce = false;

public:
    bool isDesOnClearEnemy = false;
    std::string message;  // the mission description shown after the all-clear
    float waite = 4.0f;

    // Shows `message` as the mission description.
    void EnablingDesDialog();

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace levelplay
