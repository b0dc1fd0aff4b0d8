// The pieces figures are put together from: a shaded shape hung under a part of the figure, a joint
// (an unseen pivot that the front end may turn), and hiding a hit box that the look replaces.
#pragma once

#include "platform/core/ShapeRenderer.h"
#include "platform/core/World.h"

namespace scenes {

// The enemy side's colour, on every enemy's look.
inline const platform::Vec4 kEnemyRed{0.85f, 0.12f, 0.1f, 1.0f};

// A shape named `name` under `parent`, centred at `at`, turned by `euler` degrees.
platform::GameObject& lookPart(platform::World& w, platform::GameObject& parent, const char* name,
                               platform::Shape kind, platform::Vec3 at, platform::Vec3 size, platform::Vec4 color,
                               platform::Vec3 euler = platform::Vec3(0.0f));
// An unseen pivot named `name` under `parent`, at `at`, turned by `euler` degrees.
platform::GameObject& lookJoint(platform::World& w, platform::GameObject& parent, const char* name, platform::Vec3 at,
                                platform::Vec3 euler = platform::Vec3(0.0f));
// Its own shape is no longer drawn; its collider and everything under it stay.
void hideHitBox(platform::GameObject& o);

inline platform::Vec4 shade(platform::Vec4 c, float f) { return platform::Vec4(platform::Vec3(c) * f, c.w); }

}  // namespace scenes
