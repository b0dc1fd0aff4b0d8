// The director of the title menu's walk-through: stops the walker at each enemy, turns it toward the
// enemy while they fight, sends it on when the enemy falls, and brings the route back after the
// ninth enemy so that the walk starts over.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class NavMeshAgent;
}
namespace player {
class Headbobber;
}

namespace menuscene {

class MMPlayerWeaponHandler;

class MMActionManagerScript : public platform::Behaviour {
public:
    // The last stop of a lap: after it the route comes back.
    static constexpr int kLastStop = 8;

    static platform::InstanceSlot<MMActionManagerScript> Instance;

    std::vector<platform::Ref<platform::GameObject>> weaponsMuzzles;
    platform::Ref<player::Headbobber> headBob;
    platform::Ref<platform::NavMeshAgent> agent;
    std::vector<platform::Ref<platform::GameObject>> playerLookAtPoint;  // one per stop with an enemy
    int rotatePointID = 0;
    bool doRotate = false;
    std::vector<platform::Ref<platform::GameObject>> allObj;  // enemies and stops of the route

    void StopPlayer();
    void StartPlayer();
    void SetPlayerStart();
    void activeAllObj();
    void DisablingMuzzle();

private:
    platform::Ref<MMPlayerWeaponHandler> mmPlayerWeapon;

    void onAwake() override;
    void onFixedUpdate() override;
};

}  // namespace menuscene
