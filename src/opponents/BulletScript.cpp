// The hit report of a soldier's bullet.
#include "opponents/BulletScript.h"

#include "platform/core/World.h"

namespace opponents {

void BulletScript::reportHit(const platform::RaycastHit& hit) {
    platform::GameObject* struck = hit.gameObject();
    if (!struck || struck->compareTag(friendlyTag)) return;
    // Both go to the hit collider's object only: its hit box takes them, with its multiplier.
    if (isTDM)
        world().sendMessage(*struck, hitDetection, enemyID);
    else if (isTDM_1)
        world().sendMessage(*struck, hitDetection, enemyID_1);
    world().sendMessage(*struck, damageMethodName, damage);
}

}  // namespace opponents
