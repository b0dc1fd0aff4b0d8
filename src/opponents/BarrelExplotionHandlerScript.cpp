// The explosive barrel.
#include "opponents/BarrelExplotionHandlerScript.h"

#include "platform/effects/MeshShatter.h"
#include "platform/core/World.h"

namespace opponents {

void BarrelExplotionHandlerScript::DoDamageExplodeBarrel() {
    health -= 20.0f;
    world().log().info("Applying Barrel Damage!");
    if (health > 0.0f) return;
    world().instantiate(explosion, transform().position(), platform::Quat(1, 0, 0, 0));
    if (isExplodeable) world().service<platform::MeshShatter>().shatter(gameObject());
    // The barrel's stand goes with it; a barrel standing alone switches itself off.
    platform::Transform* parent = transform().parent();
    (parent ? parent->gameObject() : gameObject()).setActive(false);
}

}  // namespace opponents
