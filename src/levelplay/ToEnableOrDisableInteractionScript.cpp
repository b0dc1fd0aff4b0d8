// The interaction switch.
#include "levelplay/ToEnableOrDisableInteractionScript.h"

#include "platform/animation/Animator.h"

namespace levelplay {

// Enabling and disabling mirror each other through SetInteraction, which sets the listed objects
// and buttons to one state.
void ToEnableOrDisableInteractionScript::onEnable() {
    SetInteraction(false);
    // Pictures pair with flags by index, and the shorter list sets the limit: three flags with two
    // sprites leave the third unchanged.
    for (size_t i = 0; i < flagImages.size() && i < flagsSprites.size(); ++i)
        if (platform::Image* image = flagImages[i].get()) image->sprite = flagsSprites[i];
    if (platform::NavMeshAgent* a = agent.get()) a->speed = 0.0f;
}

void ToEnableOrDisableInteractionScript::onDisable() {
    SetInteraction(true);
    // The speed held before enabling is not kept, so the agent leaves with kWalkSpeed whatever it
    // had.
    if (platform::NavMeshAgent* a = agent.get()) a->speed = kWalkSpeed;
}

void ToEnableOrDisableInteractionScript::SetInteraction(bool on) {
    for (auto& o : objToDisable)
        if (platform::GameObject* g = o.get()) g->setActive(on);
    for (auto& b : btnToDisable)
        if (platform::Button* button = b.get()) button->interactable = on;
}

void ToEnableOrDisableInteractionScript::ToSetAnimator() {
    if (auto* animator = getComponent<platform::Animator>()) animator->setEnabled(false);
}

}  // namespace levelplay
