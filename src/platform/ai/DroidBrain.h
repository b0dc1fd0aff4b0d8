// The droid AI's brain: the droid idles until it is activated, becomes ready `wakeUpSeconds` later
// (its start-up), and then attacks while it has the player; it stops attacking when told it lost
// track of the player. Its parts (sight, motor, weapon) sit on its object or below it; the body
// point is what moves and turns (the object itself when unset).
#pragma once

#include "platform/core/Component.h"

namespace platform {

class DroidSight;
class DroidMotor;
class DroidWeapon;

class DroidBrain : public Component {
public:
    float wakeUpSeconds = 0.5f;
    Ref<GameObject> body;

    bool isActive() const { return active_; }
    void activate(bool on);
    bool isReady() const;

    // The droid has the player (it saw it, or it was shot) / it lost the player.
    void spottedPlayer();
    void lostTrackOfPlayer();
    bool hasPlayer() const { return hasPlayer_; }
    int lostTrackCount() const { return lostCount_; }

    DroidSight* sight() const { return sight_.get(); }
    Transform& character() const;
    DroidMotor* motor() const { return motor_.get(); }
    DroidWeapon* weapon() const { return weapon_.get(); }

private:
    void onAwake() override;

    Ref<DroidSight> sight_;
    Ref<DroidMotor> motor_;
    Ref<DroidWeapon> weapon_;
    bool active_ = false;
    bool hasPlayer_ = false;
    int lostCount_ = 0;
    double readyAt_ = 0.0;
};

}  // namespace platform
