// The walk of a figure's legs: a leg ("LegL", "LegR") of a figure whose animator is in a walking or
// running state swings from the hip, in stride with the figure's "Speed", the two legs in turns.
// Read from the animator each frame, so the game sets states and speeds and never moves a leg.
#pragma once

#include "platform/core/ShapeRenderer.h"

namespace frontend {

// The leg's turn about its hip, to apply before its own shape (identity for any other shape).
platform::Mat4 figurePose(const platform::ShapeRenderer& shape);

}  // namespace frontend
