// The kind of OpenGL context the window got, for the parts that draw.
#pragma once

namespace frontend {

// An OpenGL 3.3 core context (instanced drawing, GLSL 330) or the 2.1 fallback (GLSL 120).
enum class GlProfile { Core33, Legacy21 };

}  // namespace frontend
