// What the soldier AI can fight, and the list of every such target.
#include "platform/ai/AITarget.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

// Supplies the point other soldiers aim at and keeps the shared target list in step with each
// target's enabled state. Enabling adds the target and disabling removes it, and a repeated add or
// remove changes nothing.
Vec3 AITarget::aimPosition() const {
    if (GameObject* p = aimPoint.get()) return p->transform().position();
    return transform().position();
}

Transform& AITarget::rootTransform() const { return *transform().root(); }

void AITarget::onEnable() { world().service<AITargets>().add(*this); }

void AITarget::onDisable() {
    // The service is looked up, not demanded, so disabling without a list is harmless.
    if (auto* list = world().findService<AITargets>()) list->remove(*this);
}

void AITargets::add(AITarget& t) {
    if (std::find(targets_.begin(), targets_.end(), &t) == targets_.end()) targets_.push_back(&t);
}

void AITargets::remove(AITarget& t) {
    auto it = std::find(targets_.begin(), targets_.end(), &t);
    if (it != targets_.end()) targets_.erase(it);
}

}  // namespace platform
