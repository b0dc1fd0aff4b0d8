// A free tracer launcher.
#include "player/ShootScript.h"

#include "platform/physics/Rigidbody.h"
#include "platform/core/World.h"

namespace player {

// Copies the tracer at the spawn point's position and rotation when the pointer goes down, then
// sends it along this object's own right axis, so the spawn point's rotation does not steer it.
void ShootScript::onUpdate() {
    if (!world().input().pointerDown()) return;
    platform::GameObject* spawn = tracerSpawnPoint.get();
    if (!spawn || tracer.empty()) return;
    platform::GameObject* copy =
        world().instantiate(tracer, spawn->transform().position(), spawn->transform().rotation());
    if (!copy) return;
    if (auto* body = copy->getComponent<platform::Rigidbody>()) body->setVelocity(transform().right() * tracerSpeed);
}

}  // namespace player
