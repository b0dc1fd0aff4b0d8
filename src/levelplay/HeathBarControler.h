// The floating health bar over an enemy soldier: filled by the soldier's health left, turned to
// face the player.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
}

namespace levelplay {

class HeathBarControler : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> healthCanvas;
    platform::Ref<platform::Image> healthBar;

private:
    float maxHealth = 0.0f;

    void onStart() override;
    void onUpdate() override;
    float currentHealth() const;
};

}  // namespace levelplay
