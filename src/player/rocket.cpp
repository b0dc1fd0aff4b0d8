// The flying rocket of the launcher.
#include "player/rocket.h"

#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace player {

// The timed removal is booked at the start, so a rocket that hits nothing still disappears after
// waitTime.
void rocket::onStart() { world().destroy(gameObject(), waitTime); }

void rocket::onUpdate() {
    if (auto* body = getComponent<platform::Rigidbody>()) body->addRelativeForce(platform::Vec3(0.0f, 0.0f, speed));
}

void rocket::onCollisionEnter(const platform::Collision&) {
    if (burst) return;
    burst = true;
    // The explosion takes the rocket's position but a fixed rotation. With no template the rocket
    // simply vanishes.
    if (!explosion.empty()) world().instantiate(explosion, transform().position(), platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    world().destroy(gameObject());
}

}  // namespace player
