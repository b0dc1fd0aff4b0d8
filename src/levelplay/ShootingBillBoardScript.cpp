// The shooting-range board.
#include "levelplay/ShootingBillBoardScript.h"

#include "platform/core/World.h"
#include "platform/physics/Collision.h"

namespace levelplay {

// Logs the name of the object that struck the board; a collision without an object logs nothing.
void ShootingBillBoardScript::onCollisionEnter(const platform::Collision& collision) {
    if (collision.gameObject) world().log().info(collision.gameObject->name());
}

}  // namespace levelplay
