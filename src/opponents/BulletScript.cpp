// The hit report of a soldier's bullet.
#include "opponents/BulletScript.h"

#include "platform/core/World.h"
#include "platform/effects/ScreenFeedback.h"
#include "player/playercontroller.h"

namespace opponents {

using platform::Vec3;

void BulletScript::reportHit(const platform::RaycastHit& hit) {
    platform::GameObject* struck = hit.gameObject();
    if (!struck || struck->compareTag(friendlyTag)) return;
    // Both go to the hit collider's object only: its hit box takes them, with its multiplier.
    if (isTDM)
        world().sendMessage(*struck, hitDetection, enemyID);
    else if (isTDM_1)
        world().sendMessage(*struck, hitDetection, enemyID_1);
    world().sendMessage(*struck, damageMethodName, damage);
    // The player's screen points back at the shooter (or where the bullet set out, once he is gone).
    if (struck->getComponentInParent<player::playercontroller>()) {
        Vec3 from = transform().position();
        if (auto* bullet = getComponent<platform::AIBullet>()) {
            if (platform::GameObject* shooter = bullet->owner.get())
                from = shooter->transform().position();
            else
                from -= transform().forward() * bullet->travelled();
        }
        world().service<platform::ScreenFeedback>().showDamageFrom(from);
    }
}

}  // namespace opponents
