// The static geometry of a scene, as the navigation mesh is baked from it: every active,
// enabled, solid collider that no rigid body moves and that is no character mover (the player's
// mover would carve its start point out of the mesh, and make each level's mesh another).
#pragma once

#include "platform/navigation/NavGeometry.h"
#include "platform/core/World.h"

namespace platform {

// A navigation geometry collector (see Navigation::setGeometryCollector). Boxes are added as they
// are; spheres and capsules as the boxes around them.
void collectStaticColliders(World& world, NavGeometry& geometry);

}  // namespace platform
