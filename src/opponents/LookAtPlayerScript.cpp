// Keeps a soldier's health bar turned toward the player.
#include "opponents/LookAtPlayerScript.h"

#include "levelplay/GameManagerScript.h"
#include "platform/core/MathUtil.h"

namespace opponents {

// Takes the player from the level manager once, at creation, then turns HB toward it each frame.
// If either reference is empty, the bar is left as it is.
void LookAtPlayerScript::onAwake() {
    if (auto* gm = levelplay::GameManagerScript::Instance.get()) target = gm->player;
}

void LookAtPlayerScript::onUpdate() {
    platform::GameObject* bar = HB.get();
    platform::GameObject* player = target.get();
    if (!bar || !player) return;
    relativePos = player->transform().position() - bar->transform().position();
    // Almost no distance means no direction to look along, so the last rotation stays.
    if (glm::length(relativePos) > 1e-4f) bar->transform().setRotation(platform::math::lookRotation(relativePos));
}

}  // namespace opponents
