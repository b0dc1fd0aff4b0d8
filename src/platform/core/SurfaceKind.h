// What a shape is made of, read from its object's name and the alpha of its colour: the one rule
// that both the look of a surface (the front end paints each kind from noise) and the game's surface
// tag (which chooses the mark a shot leaves) follow, so a wall that looks like concrete raises dust.
#pragma once

#include <string_view>

namespace platform {

enum class SurfaceKind {
    Plain = 0, Concrete = 1, Siding = 2, Container = 3, Wood = 4, Ground = 5, Glass = 6, Cloth = 7,
    Metal = 8,  // a machine's plates: brushed, with a sheen and dark seams
    Lamp = 9,   // a glowing eye or light: its own colour, unlit
};

// The kind of an object named `name` whose colour has alpha `alpha` (below 1 is see-through: glass).
SurfaceKind surfaceKindOf(std::string_view name, float alpha);

}  // namespace platform
