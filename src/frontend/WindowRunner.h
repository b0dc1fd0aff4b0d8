// Runs the game in a window: each frame takes the events into Input (and typing into a focused
// text field), keeps the widgets' screen size at the drawable's, steps the world by the real frame
// time (clamped), brings the audio sources into the mixer, draws the 3D pass and then the 2D
// passes (the effects, the minimap, the widgets, the app's own overlays, the frame-time counter),
// and swaps. While the window is not in front, input is let go of and the game is paused; while the
// game has a screen with buttons open, the mouse is not captured. The shaders are set up when the
// window opens, and each scene's text and picture atlases while it loads; the frame that loads a
// scene leaves the last picture (the loading screen) on the window, so a scene's first drawn frame
// costs what any other does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/AudioBridge.h"
#include "frontend/AudioOutput.h"
#include "frontend/Canvas2D.h"
#include "frontend/EventPump.h"
#include "frontend/FrameStats.h"
#include "frontend/Font.h"
#include "frontend/InputMapper.h"
#include "frontend/PictureAtlas.h"
#include "frontend/Renderer3D.h"
#include "frontend/SceneFrameTimes.h"
#include "frontend/Window.h"
#include "platform/core/World.h"

namespace frontend {

// A 2D pass drawn over the scene each frame, in the order given (the widgets are one).
using OverlayPass = std::function<void(Canvas2D&, platform::World&)>;

struct WindowConfig {
    WindowSettings window;
    double maxFrameSeconds = 0.1;  // a longer frame (a stall, a dragged window) steps this much
    double fixedFrameSeconds = 0.0;  // above 0: every frame steps exactly this much (screenshots)
    std::string fontPath = Font::kDefaultPath;
    std::vector<OverlayPass> overlays;  // drawn over the widgets
    bool drawEffects = true;   // tracers, combat numbers, shatter pieces and the minimap
    bool drawWidgets = true;   // the canvases' widgets
    bool playSound = true;     // the audio sources through the sound device
    bool showFrameStats = false;   // F3 toggles it
    bool captureMouse = false;     // start with the mouse captured; Esc toggles it
    // Wait for the drawing to finish each frame, so draw times are true ones (on with the counter).
    bool measureDraw = false;
    int64_t maxFrames = 0;         // 0: until the window closes
    // Write the frame drawn after this many frames as a PNG, then end the run.
    std::string screenshotPath;
    int screenshotAfterFrames = 3;
    // Keep every frame's times scene by scene (sceneTimes()); each frame is put under the label
    // this gives after its step (empty: the active scene's name). Draw times are then true ones.
    bool recordScenes = false;
    std::function<std::string()> sceneLabel;
    std::function<void()> beforeStep;     // after the input is read, before the world steps (a bot)
    std::function<void()> onFocusLost;    // the app flushes what it keeps (the preference store)
    std::function<bool()> quitRequested;  // the game asked to quit
};

// Pauses the game while the window is not in front, and puts the time scale back when it returns,
// unless the game changed it in the meantime.
class FocusPause {
public:
    void lost(platform::Time& time);
    void gained(platform::Time& time);
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
    float saved_ = 1.0f;
};

class WindowRunner {
public:
    WindowRunner(platform::World& world, WindowConfig config);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // Opens the window and everything that draws; false with `error` set when it cannot.
    bool open(std::string& error);
    // One frame. False when the run is over: the window closed, the game asked to quit, the frame
    // limit or the screenshot was reached, or the screenshot failed (see error()).
    bool frame();
    // open(), then frames until the run is over; false with `error` set on failure.
    bool run(std::string& error);

    const std::string& error() const { return error_; }
    const FrameStats& stats() const { return stats_; }
    const SceneFrameTimes& sceneTimes() const { return sceneTimes_; }
    const Renderer3D::Stats& lastDraw() const { return lastDraw_; }
    int64_t framesDrawn() const { return frames_; }
    Window& window() { return window_; }
    InputMapper& input() { return mapper_; }
    AudioOutput& audio() { return audio_; }
    Canvas2D& canvas() { return canvas_; }
    // Posts a system event for the next frame (tests, the automation driver); needs an open window.
    void post(SystemEvent e);
    // Posts a real mouse press or release at a point in window units from the top-left.
    void postMouseButton(MouseButton button, bool down, Vec2 windowPosition);
    // Posts typed text, for the text field that has the focus.
    void postText(const std::string& utf8);
    // Posts a real key press or release.
    void postKey(Key key, bool down);
    const AudioBridge& sound() const { return bridge_; }

private:
    // A throwaway frame of every kind of drawing, so the driver sets up its shaders at open.
    void warmUp();
    // The atlases of every label of the scene, hidden screens included.
    void prepareScene();
    void focusLost();
    // The 3D pass, then the 2D passes; waits for the drawing when its time is measured.
    void draw(glm::ivec2 size);
    void setCaptured(bool captured);
    // Lets a captured mouse go while the game has a screen with buttons open, and takes it back after.
    void freePointerForScreens();
    void type(const WindowEvents& ev);

    // New pictures painted in one frame, at most (a weapon's silhouette takes a few milliseconds).
    static constexpr size_t kPicturesPerFrame = 2;

    platform::World& world_;
    WindowConfig config_;
    Window window_;
    Font font_;
    Renderer3D renderer_;
    Canvas2D canvas_;
    PictureAtlas pictures_;
    InputMapper mapper_;
    std::unique_ptr<EventPump> events_;
    AudioOutput audio_;
    AudioBridge bridge_;
    FocusPause pause_;
    FrameStats stats_;
    SceneFrameTimes sceneTimes_;
    Renderer3D::Stats lastDraw_;
    std::string error_;
    int64_t frames_ = 0;
    uint64_t lastFrameStart_ = 0;
    bool recapture_ = false;  // the mouse was captured when a screen freed it
};

}  // namespace frontend
