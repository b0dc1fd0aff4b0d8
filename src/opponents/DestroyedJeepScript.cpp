// A jeep wreck.
#include "opponents/DestroyedJeepScript.h"

#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace opponents {

// Pushes the body once, if there is one, and in either case schedules the object's removal, by
// default after 5 seconds.
void DestroyedJeepScript::onStart() {
    if (auto* body = getComponent<platform::Rigidbody>()) body->addForce(forceVector, platform::ForceMode::Force);
    world().destroy(gameObject(), removeTimeInSeconds);
}

}  // namespace opponents
