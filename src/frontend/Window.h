// The desktop window: an SDL2 window with an OpenGL 3.3 core context (or 2.1 when 3.3 cannot be
// had), its drawable size in pixels (larger than the window on HiDPI screens), the buffer swap
// and the captured mouse.
#pragma once

#include <string>

#include "frontend/GlProfile.h"
#include "platform/core/Transform.h"

struct SDL_Window;

namespace frontend {

struct WindowSettings {
    std::string title = "breachpoint";
    int width = 1280;   // window size in screen units when windowed
    int height = 720;
    bool fullscreen = false;  // the desktop's size
    bool vsync = true;
    bool legacyGl = false;  // ask for the 2.1 context straight away
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool open(const WindowSettings& settings, std::string& error);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    GlProfile profile() const { return profile_; }
    // "OpenGL 3.3 core (llvmpipe ...)" and the like, for the log.
    const std::string& description() const { return description_; }
    // Pixels of the drawable, and the window's size in the units its mouse positions come in.
    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    void swap();

    // The captured mouse is hidden and reports motion only (relative mode).
    void setMouseCaptured(bool captured);
    bool mouseCaptured() const { return captured_; }

    SDL_Window* handle() const { return window_; }

private:
    bool tryOpen(const WindowSettings& settings, GlProfile profile, std::string& error);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlProfile profile_ = GlProfile::Core33;
    std::string description_;
    bool captured_ = false;
};

}  // namespace frontend
