// A line renderer: a polyline through points in world space (the shot line of a weapon); the front
// end draws it.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {

class LineRenderer : public Component {
public:
    float width = 0.02f;
    Vec4 color{1.0f, 0.9f, 0.6f, 1.0f};

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Sets the number of points; new points start at the origin.
    void setPositionCount(int count);
    // Sets one point; an index outside the points logs and does nothing.
    void setPosition(int index, Vec3 position);
    Vec3 position(int index) const;
    const std::vector<Vec3>& positions() const { return positions_; }

private:
    std::vector<Vec3> positions_{Vec3(0.0f), Vec3(0.0f)};
};

}  // namespace platform
