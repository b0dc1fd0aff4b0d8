// A minimap marker.
#include "platform/effects/MinimapMarker.h"

#include "platform/core/World.h"

namespace platform {

// Asks the world to destroy this component alone, not its object.
void MinimapMarker::remove() { world().destroy(*this); }

// The pointers are non-owning, so gather them afresh rather than keeping them.
std::vector<MinimapMarker*> MinimapMarker::shownMarkers(const World& world) {
    std::vector<MinimapMarker*> out;
    for (MinimapMarker* m : world.findObjectsOfType<MinimapMarker>())
        if (m->isShown()) out.push_back(m);
    return out;
}

}  // namespace platform
