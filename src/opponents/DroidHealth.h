// A droid's health: takes hits only once its brain is ready, turns a shot droid on its attacker,
// and at death shatters the droid or leaves its burning wreck, counts the kill and plays the
// surprise line.
#pragma once

#include <string>

#include "opponents/DamageInfo.h"
#include "platform/ai/DroidBaseHealth.h"

namespace platform {
class DroidBrain;
}

namespace opponents {

class DroidHealth : public platform::DroidBaseHealth {
public:
    DroidHealth() {
        maxHealth = 100.0f;
        health = 100.0f;
        damageDisplaySpeed = 10.0f;
    }
    std::string debris;  // the wreck's template
    bool isExplodable = false;
    platform::Ref<platform::GameObject> meshToBeExplode;
    std::string explosionVFX;

    void OnDamage(const DamageInfo& damage);
    void OnDeath();

private:
    void onDeath() override { OnDeath(); }
    platform::DroidBrain* brain();

    platform::Ref<platform::DroidBrain> ai;
};

}  // namespace opponents
