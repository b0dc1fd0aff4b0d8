// How a shape's surface is painted: its kind (platform::surfaceKindOf, the rule the game's surface
// tags follow too) picks what the scene shader paints from noise (concrete speckle, corrugated
// metal, wood planks, asphalt with grass), so a wall reads as a wall; a robot's plates are metal and
// its eyes glow. Containers get one of several paint colours, fixed by their name.
#pragma once

#include <string_view>

#include "platform/core/ShapeRenderer.h"
#include "platform/core/SurfaceKind.h"

namespace frontend {

using Surface = platform::SurfaceKind;

struct SurfaceLook {
    Surface surface = Surface::Plain;
    platform::Vec4 color{1.0f};
    float seed = 0.0f;  // 0..1, from the name: breaks up the repeat between objects of one kind
};

// The surface of an object named `name` drawn in `color`.
SurfaceLook surfaceOf(std::string_view name, platform::Vec4 color);

}  // namespace frontend
