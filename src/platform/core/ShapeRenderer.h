// What the front end draws for a scene object: a simple shape with a colour, scaled by the
// object's transform. Levels are built from these (boxes, ramps, ladders), and so are soldiers,
// robots, pick-ups and effects.
#pragma once

#include "platform/core/Component.h"

namespace platform {

enum class Shape { Box, Sphere, Capsule, Plane, Cylinder };

class ShapeRenderer : public Component {
public:
    Shape shape = Shape::Box;
    Vec3 size{1.0f};    // local size before the transform's scale (capsule: diameter, height, diameter)
    Vec3 offset{0.0f};  // local centre
    Vec4 color{0.7f, 0.7f, 0.7f, 1.0f};
    bool castShadows = true;
};

}  // namespace platform
