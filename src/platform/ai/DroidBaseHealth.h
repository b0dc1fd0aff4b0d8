// The droid AI's health: hits lower it; when it runs out the droid is dead and onDeath runs, once.
// After regenerationDelay seconds without a hit it grows back by regenerationRate per second. The
// damage value shown on the droid's material (0 whole, 1 wrecked) follows the health at
// damageDisplaySpeed per second.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class DroidBaseHealth : public Component {
public:
    float maxHealth = 100.0f;
    float health = 100.0f;
    float damageDisplaySpeed = 10.0f;
    float regenerationRate = 0.0f;  // health per second
    float regenerationDelay = 3.0f;

    bool isDead() const { return dead_; }
    float damageValue() const { return shownDamage_; }
    // Lowers the health by `amount`; nothing once dead.
    void applyDamage(float amount);

protected:
    void onUpdate() override;

private:
    virtual void onDeath() {}

    bool dead_ = false;
    double lastHit_ = -1e9;
    float shownDamage_ = 0.0f;
};

}  // namespace platform
