// The mesh-shattering effect.
#include "platform/effects/MeshShatter.h"

#include "platform/core/World.h"

namespace platform {

// Copies the object's name, pose and force into a bounded history, then deactivates the object.
void MeshShatter::shatter(GameObject& object) { shatter(object, defaultForce); }

void MeshShatter::shatter(GameObject& object, float force) {
    ShatterRequest r;
    r.object.reset(&object);
    r.name = object.name();
    r.position = object.transform().position();
    r.rotation = object.transform().rotation();
    // World scale, parents included, so the record needs no hierarchy to be drawn.
    r.scale = object.transform().lossyScale();
    r.force = force;
    r.time = world().time().time();
    requests_.push_back(std::move(r));
    if (requests_.size() > kHistory) requests_.pop_front();
    ++requestCount_;
    // The object is deactivated, not destroyed.
    object.setActive(false);
}

}  // namespace platform
