// How a figure stands, read from its animator each frame, so the game sets states and parameters and
// never moves a limb. Joints are found by name between a shape and its figure's animator:
// - "LegL"/"LegR" swing from the hip in stride with the figure's "Speed" in a walking or running
//   state, the "KneeL"/"KneeR" below them bending on the back swing;
// - "Body" sinks with the legs folded into a crouch while "Crouch" is set, and jolts back for a
//   moment after "HitAt";
// - "GunArm" hangs low until the figure engages (or attacks), then holds the gun at the shoulder and
//   kicks back for a moment after "FiredAt" and halfway through an "Attack" (a robot's shot);
// - "ShoulderL"/"ShoulderR" (a robot's arms) swing with the walk and strike through the "Attack"
//   state: raised overhead, slashed down, drawn back.
// A dying figure is left to its fall.
#pragma once

#include "platform/core/ShapeRenderer.h"

namespace frontend {

// The shape's world matrix with its figure's pose applied (its plain world matrix outside a figure).
platform::Mat4 figureMatrix(const platform::ShapeRenderer& shape);

}  // namespace frontend
