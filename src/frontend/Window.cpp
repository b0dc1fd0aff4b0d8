// The desktop window.
#include "frontend/Window.h"

#include <SDL.h>

#include "frontend/Gl.h"
#include "frontend/QuietLibraries.h"

namespace frontend {

Window::~Window() { close(); }

bool Window::tryOpen(const WindowSettings& s, GlProfile profile, std::string& error) {
    SDL_GL_ResetAttributes();
    if (profile == GlProfile::Core33) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot create an OpenGL context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    profile_ = profile;
    return true;
}

namespace {
// SDL's video and controllers start with the first window and stay up until the process ends:
// shutting them down unloads the X11 and OpenGL libraries, and what those keep allocated would
// then read as leaks of unknown code.
bool startVideo(std::string& error) {
    static bool started = false;
    if (started) return true;
    prepareRuntimeFolder();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start the display (is DISPLAY set? under CI run through xvfb-run): ") +
                SDL_GetError();
        return false;
    }
    // With no display SDL settles for a driver that draws where nobody sees it; that is no window,
    // unless SDL_VIDEODRIVER asked for it by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        error = "no display to open a window on (DISPLAY is not set or not reachable; run under xvfb-run, or set "
                "SDL_VIDEODRIVER=offscreen to draw without one)";
        return false;
    }
    started = true;
    return true;
}
}  // namespace

bool Window::open(const WindowSettings& settings, std::string& error) {
    close();
    if (!startVideo(error)) return false;
    // A touch gives finger events only; its synthetic mouse events are filtered out as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    std::string coreError;
    if (settings.legacyGl || !tryOpen(settings, GlProfile::Core33, coreError)) {
        if (!tryOpen(settings, GlProfile::Legacy21, error)) {
            if (!coreError.empty()) error = coreError + "; then " + error;
            close();
            return false;
        }
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    auto str = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    description_ = std::string("OpenGL ") + (profile_ == GlProfile::Core33 ? "3.3 core" : "2.1") + " (" +
                   str(GL_RENDERER) + ", " + str(GL_VERSION) + ")";
    return true;
}

void Window::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    captured_ = false;
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Window::setMouseCaptured(bool captured) {
    if (!window_) return;
    // Where relative mode cannot be had (some virtual displays), the mouse still reports motion.
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    captured_ = captured;
}

}  // namespace frontend
