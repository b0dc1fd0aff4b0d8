// The player's movement and health behaviour: the heal of the syringe and health kits.
#include "player/playercontroller.h"

#include <algorithm>
#include <string>

#include "platform/MathUtil.h"

namespace player {

void playercontroller::updateHealth() {
    hitpoints = std::min(maxhitpoints, hitpoints + 0.2f * maxhitpoints);
    const int shown = platform::math::roundToInt(hitpoints / (maxhitpoints / 100.0f));
    if (auto* label = healthtext.get()) label->text = std::to_string(shown);
    if (auto* bar = healthBar.get()) bar->setFillAmount(static_cast<float>(shown) / playerHealthDiveder);
}

}  // namespace player
