// The player's movement and health behaviour. This holds the part that the weapons read and write:
// the input switch of the weapon wheel, the ladder and climbing flags, the running flag and the
// heal of the syringe and health kits; the movement and damage steps come with the player.
#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace player {

class playercontroller : public platform::Behaviour {
public:
    // ---- Movement ----------------------------------------------------------------------------
    bool respondstoInput = true;  // false while the weapon wheel is open
    bool climbladder = false;     // set by a ladder volume while the player is inside it
    bool canclimb = true;         // false while crouching or reloading
    bool running = false;         // the player runs this frame

    // ---- Health ------------------------------------------------------------------------------
    float maxhitpoints = 1000.0f;
    float hitpoints = 1000.0f;
    platform::Ref<platform::Text> healthtext;   // a whole percentage
    platform::Ref<platform::Image> healthBar;   // fill from the percentage
    float playerHealthDiveder = 100.0f;         // divisor of the bar after a heal

    // Heals by a fifth of the maximum, never above it, and shows the new percentage.
    void updateHealth();
};

}  // namespace player
