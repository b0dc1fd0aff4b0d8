// A line renderer.
#include "platform/effects/LineRenderer.h"

#include <string>

#include "platform/core/World.h"

namespace platform {

// Holds the points in a vector that only setPositionCount resizes; a negative count empties it,
// and growing keeps the existing points.
void LineRenderer::setPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count), Vec3(0.0f)); }

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        world().log().error("LineRenderer on '" + gameObject().path() + "': point " + std::to_string(index) +
                            " is outside its " + std::to_string(positionCount()) +
                            " points; call setPositionCount first");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

// Unlike setPosition, a bad index is not logged here; the zero vector returned looks the same as a
// real point at the origin.
Vec3 LineRenderer::position(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3(0.0f);
    return positions_[static_cast<size_t>(index)];
}

}  // namespace platform
