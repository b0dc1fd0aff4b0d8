// What a shape is made of, read from its object's name and colour: the scene shader paints each
// surface kind from noise (concrete speckle, corrugated metal, wood planks, asphalt with grass),
// so a wall reads as a wall; a robot's plates are metal and its eyes glow. Containers get one of several paint colours, fixed by their name.
#pragma once

#include <string_view>

#include "platform/core/ShapeRenderer.h"

namespace frontend {

enum class Surface {
    Plain = 0, Concrete = 1, Siding = 2, Container = 3, Wood = 4, Ground = 5, Glass = 6, Cloth = 7,
    Metal = 8,  // a machine's plates: brushed, with a sheen and dark seams
    Lamp = 9,   // a glowing eye or light: its own colour, unlit
};

struct SurfaceLook {
    Surface surface = Surface::Plain;
    platform::Vec4 color{1.0f};
    float seed = 0.0f;  // 0..1, from the name: breaks up the repeat between objects of one kind
};

// The surface of an object named `name` drawn in `color`.
SurfaceLook surfaceOf(std::string_view name, platform::Vec4 color);

}  // namespace frontend
