// OpenGL for the front end's own sources (never included by a header): the headers (functions come
// straight from libGL, no loader) and shader building for the two context kinds the window can get.
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "frontend/GlProfile.h"

namespace frontend::gl {

// Builds a program from shader bodies written with these words, defined for either profile:
// ATTR (a vertex input), VARY (a value passed to the fragment stage), TEX (sampling a 2D texture),
// FRAG (the fragment's colour); CORE33 is defined in the 3.3 profile. Attributes are bound to
// locations in the order given. Returns 0 with `error` set on failure.
GLuint buildProgram(GlProfile profile, const char* vertexBody, const char* fragmentBody,
                    std::initializer_list<const char*> attributes, std::string& error);

// The first OpenGL error since the last call, as text, or empty.
std::string takeError();

}  // namespace frontend::gl
