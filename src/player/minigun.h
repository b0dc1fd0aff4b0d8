// The minigun: barrels that spin up while the trigger is held, a servo whine that follows them,
// bullets fired one by one, and a trigger that running does not stop.
#pragma once

#include "player/FirearmVariant.h"

namespace player {

class minigun : public FirearmVariant {
public:
    platform::Ref<platform::AudioSource> servoAudioSource;
    Clip servosound;
    Object barrels;                        // the spinning barrel group
    Vec3 barrelrotatedirection{0.0f, 0.0f, 1.0f};
    float barrelsrotatespeed = 0.0f;       // target spin, degrees per second
    float wantedspeed = 0.0f;              // current spin
    float wantedpitch = 0.0f;              // current servo pitch
    float pitchspeed = 0.0f;               // target servo pitch
    bool canfire2 = true;                  // gate of the grenade and melee moves
    float nextshot = 0.0f;                 // not read
    float shotinterval = 0.2f;             // not read

    minigun();
    void SetBarrelsRotateSpeed(int rotateSpeed);

private:
    void onUpdate() override;
    bool& MoveGate() override { return canfire2; }
    void SightStep(bool aiming) override;
    void Barrels();
    void Servo();
};

}  // namespace player
