// Building blocks of the level layouts: solid boxes that physics, the navigation mesh and the front
// end all read, and the marker points the level code looks for.
#pragma once

#include <string>

#include "platform/core/ShapeRenderer.h"
#include "platform/core/SurfaceKind.h"
#include "platform/core/World.h"

namespace scenes {

// "Crate" and 3 give "Crate3": the names of a map's numbered pieces.
inline std::string numbered(const char* name, int i) { return name + std::to_string(i); }

// The surface tag a shot reads off a block of this kind (concrete, metal, wood, glass), or null for a
// kind that leaves no mark.
const char* surfaceTagOf(platform::SurfaceKind kind);
// A solid, static box with a shape the front end draws, tagged with the surface its name gives.
platform::GameObject& addBlock(platform::World& w, platform::GameObject& parent, std::string name,
                               platform::Vec3 centre, platform::Vec3 size, platform::Vec4 color,
                               float yawDegrees = 0.0f);
// A ramp from `foot`, rising `rise` over `length` in the direction `yawDegrees` (0 runs toward +z).
platform::GameObject& addRamp(platform::World& w, platform::GameObject& parent, std::string name,
                              platform::Vec3 foot, float width, float length, float rise, platform::Vec4 color,
                              float yawDegrees = 0.0f);
// A shape that is only drawn (paint on the ground, rails, rungs): nothing collides with it and the
// navigation mesh does not see it.
platform::GameObject& addDecor(platform::World& w, platform::GameObject& parent, std::string name,
                               platform::Vec3 centre, platform::Vec3 size, platform::Vec4 color,
                               platform::Shape shape = platform::Shape::Box);
// A solid railing 1 m high on a deck at height `y`, from `a` to `b` (their heights are not read):
// cover, and a stop at the deck's edge.
platform::GameObject& addRailing(platform::World& w, platform::GameObject& parent, std::string name, float y,
                                 platform::Vec3 a, platform::Vec3 b, platform::Vec4 color);
// How a ladder standing at `foot` looks: two stiles `height` tall and a rung every 0.4 m, drawn
// only (the ladder's climbing volume is its own template).
platform::GameObject& addLadderLook(platform::World& w, platform::GameObject& parent, std::string name,
                                    platform::Vec3 foot, float height, platform::Vec4 color);
// An empty marker point (player starts, spawn places, bomb places).
platform::GameObject& addPoint(platform::World& w, platform::GameObject& parent, std::string name,
                               platform::Vec3 position, float yawDegrees = 0.0f);

}  // namespace scenes
