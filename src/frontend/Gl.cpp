// Shader building for the front end.
#include "frontend/Gl.h"

#include <cstdio>
#include <vector>

namespace frontend::gl {

namespace {

// GLSL wants the #version line ahead of all else, so the preamble carries it and the shader bodies
// must not have one of their own.
const char* vertexPreamble(GlProfile p) {
    return p == GlProfile::Core33 ? "#version 330 core\n#define CORE33 1\n#define ATTR in\n#define VARY out\n"
                                  : "#version 120\n#define ATTR attribute\n#define VARY varying\n";
}

const char* fragmentPreamble(GlProfile p) {
    return p == GlProfile::Core33
               ? "#version 330 core\n#define CORE33 1\n#define VARY in\n#define TEX texture\nout vec4 fragColor;\n"
                 "#define FRAG fragColor\n"
               : "#version 120\n#define VARY varying\n#define TEX texture2D\n#define FRAG gl_FragColor\n";
}

GLuint compile(GLenum kind, const char* preamble, const char* body, std::string& error) {
    GLuint s = glCreateShader(kind);
    // GL joins the two strings into one source. The null length array tells it that both end with
    // a zero byte.
    const char* parts[2] = {preamble, body};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length counts the closing zero. With no log at all, one zeroed byte still
        // makes log.data() a valid empty string.
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GLuint buildProgram(GlProfile profile, const char* vertexBody, const char* fragmentBody,
                    std::initializer_list<const char*> attributes, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexPreamble(profile), vertexBody, error);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentPreamble(profile), fragmentBody, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    // Attribute bindings take effect at the next link, so they must be set before glLinkProgram.
    // The first name in the list gets location 0, the second 1 and so on.
    GLuint location = 0;
    for (const char* a : attributes) glBindAttribLocation(prog, location++, a);
    glLinkProgram(prog);
    // An attached shader is only marked for deletion here and goes away with the program, so
    // callers have just the program to delete.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(prog, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(prog, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("shader link: ") + log.data();
        glDeleteProgram(prog);
        return 0;
    }
    return prog;
}

std::string takeError() {
    GLenum e = glGetError();
    std::string out;
    // The code is printed as four hex digits, so GL_INVALID_OPERATION reads "OpenGL error 0x0502".
    if (e != GL_NO_ERROR) out = "OpenGL error 0x" + [&] {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04x", static_cast<unsigned>(e));
        return std::string(buf);
    }();
    // GL may hold several error flags and each glGetError clears one. Draining them here keeps old
    // errors out of the next call's answer.
    while (glGetError() != GL_NO_ERROR) {
    }
    return out;
}

}  // namespace frontend::gl
