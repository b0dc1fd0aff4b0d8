// Runs the game in a window.
#include "frontend/WindowRunner.h"

#include <SDL.h>

#include <algorithm>

#include "frontend/EffectsPass.h"
#include "frontend/Gl.h"
#include "frontend/ScenePreparation.h"
#include "frontend/Screenshot.h"
#include "frontend/FeedbackPass.h"
#include "frontend/WidgetPass.h"
#include "platform/core/Camera.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/ui/WidgetInput.h"

namespace frontend {

void FocusPause::lost(platform::Time& time) {
    if (paused_) return;
    saved_ = time.timeScale();
    time.setTimeScale(platform::Time::kPauseScale);
    paused_ = true;
}

void FocusPause::gained(platform::Time& time) {
    if (!paused_) return;
    paused_ = false;
    if (time.timeScale() == platform::Time::kPauseScale) time.setTimeScale(saved_);
}

WindowRunner::WindowRunner(platform::World& world, WindowConfig config)
    : world_(world), config_(std::move(config)), mapper_(world.input()), audio_(world.log()) {
    stats_.visible = config_.showFrameStats;
}

WindowRunner::~WindowRunner() {
    if (auto* preparation = world_.findService<ScenePreparation>()) preparation->prepare = nullptr;
    bridge_.stopAll(audio_.mixer());
    events_.reset();
    if (window_.isOpen()) {
        pictures_.release(canvas_);
        canvas_.shutdown();
        renderer_.shutdown();
    }
    window_.close();
}

bool WindowRunner::open(std::string& error) {
    if (!font_.load(config_.fontPath, error)) return false;
    if (!window_.open(config_.window, error)) return false;
    if (!renderer_.init(window_.profile(), error) || !canvas_.init(window_.profile(), font_, error)) {
        error = "cannot set up drawing on " + window_.description() + ": " + error;
        return false;
    }
    events_ = std::make_unique<EventPump>(window_, mapper_);
    // The pointer router turns the window's mouse and touches into widget presses and clicks.
    world_.service<platform::WidgetInput>().setScreenSize(Vec2(window_.drawableSize()));
    world_.log().info("window: " + window_.description());
    warmUp();
    world_.service<ScenePreparation>().prepare = [this] { prepareScene(); };
    if (world_.sceneLoadCount() > 0) prepareScene();
    // Text of a size the scene's preparation did not foresee bakes beside the frames, not in one.
    font_.bakeInBackground();
    setCaptured(config_.captureMouse);
    // A clip's first play renders its waveform (a spoken line takes tens of milliseconds) beside
    // the frames, not in one.
    if (config_.playSound) audio_.mixer().renderInBackground();
    lastFrameStart_ = SDL_GetPerformanceCounter();
    return true;
}

void WindowRunner::warmUp() {
    platform::World scratch;
    scratch.log().setEcho(false);
    platform::GameObject& eye = scratch.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<platform::Camera>();
    eye.transform().setPosition({0.0f, 0.0f, -5.0f});
    platform::GameObject& solid = scratch.createObject("Solid");
    solid.addComponent<platform::ShapeRenderer>().shape = platform::Shape::Box;
    platform::GameObject& clear = scratch.createObject("SeeThrough");
    auto& glass = clear.addComponent<platform::ShapeRenderer>();
    glass.shape = platform::Shape::Sphere;
    glass.color.w = 0.5f;
    const glm::ivec2 size = window_.drawableSize();
    renderer_.draw(scratch, size);
    canvas_.begin(size);
    canvas_.rect(Rect2D{{0.0f, 0.0f}, {8.0f, 8.0f}}, Vec4(1.0f));
    canvas_.text("0", Rect2D{{0.0f, 0.0f}, {32.0f, 32.0f}}, TextStyle{});
    canvas_.end();
    glFinish();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WindowRunner::prepareScene() {
    canvas_.prepareText(labelSizes(world_));
    pictures_.sync(canvas_, world_.service<platform::Sprites>());
}

void WindowRunner::setCaptured(bool captured) {
    window_.setMouseCaptured(captured);
    mapper_.setMouseCaptured(captured);
}

void WindowRunner::freePointerForScreens() {
    const bool wanted = world_.service<platform::WidgetInput>().pointerWanted();
    if (wanted && window_.mouseCaptured()) {
        setCaptured(false);
        recapture_ = true;
    } else if (!wanted && recapture_) {
        recapture_ = false;
        setCaptured(true);
    }
}

void WindowRunner::type(const WindowEvents& ev) {
    platform::InputField* field = world_.service<platform::WidgetInput>().focusedField();
    if (!field) return;
    for (int i = 0; i < ev.backspaces; ++i) field->backspace();
    if (!ev.typed.empty()) field->typeText(ev.typed);
    if (ev.submit) field->submit();
}

void WindowRunner::focusLost() {
    mapper_.releaseAll();
    setCaptured(false);
    recapture_ = false;
    pause_.lost(world_.time());
    if (config_.onFocusLost) config_.onFocusLost();
}

bool WindowRunner::frame() {
    if (!events_) return false;
    const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
    auto msSince = [&](uint64_t from) { return static_cast<double>(SDL_GetPerformanceCounter() - from) * 1000.0 / tick; };

    // The real time since the last frame began steps the world; each frame's own time is measured
    // from its start to after its swap.
    const uint64_t start = SDL_GetPerformanceCounter();
    double dt = frames_ == 0 ? 1.0 / 60.0 : static_cast<double>(start - lastFrameStart_) / tick;
    FrameStats::Times times;
    lastFrameStart_ = start;
    dt = std::clamp(dt, 0.0, config_.maxFrameSeconds);
    if (config_.fixedFrameSeconds > 0.0) dt = config_.fixedFrameSeconds;

    WindowEvents ev = events_->poll();
    if (ev.quit) return false;
    const glm::ivec2 size = window_.drawableSize();
    world_.service<platform::WidgetInput>().setScreenSize(Vec2(size));
    type(ev);
    if (ev.focusLost) focusLost();
    if (ev.focusGained) pause_.gained(world_.time());
    if (ev.toggleFrameStats) stats_.visible = !stats_.visible;
    // While a screen with buttons is open Esc leaves the pointer free, so its buttons stay clickable.
    if (ev.toggleMouseCapture && !world_.service<platform::WidgetInput>().pointerWanted())
        setCaptured(!window_.mouseCaptured());
    mapper_.endFrame(static_cast<float>(dt));
    if (config_.beforeStep) config_.beforeStep();

    const uint64_t loadsBefore = world_.sceneLoadCount();
    const uint64_t gameStart = SDL_GetPerformanceCounter();
    world_.step(dt);
    times.gameMs = msSince(gameStart);
    freePointerForScreens();
    if (config_.quitRequested && config_.quitRequested()) return false;
    // The system sends typing while a field has the focus (a click in this frame may have given it).
    events_->setTextInput(world_.service<platform::WidgetInput>().focusedField() != nullptr);
    if (config_.playSound) {
        if (AudioBridge::wantsToPlay(world_)) audio_.prepare();
        bridge_.sync(world_, audio_.mixer());
        if (std::string problem = audio_.mixer().takeProblem(); !problem.empty())
            world_.log().warning("voice lines are not spoken: " + problem + "; they play as synthesised tones");
    }

    // A frame whose step loaded a scene (and made its atlases, behind the loading screen) leaves
    // the last picture on the window: the new scene's first drawn frame is the next one, at the
    // cost of any other. The first frame and a screenshot's frame are drawn all the same.
    const bool shotDue = !config_.screenshotPath.empty() && frames_ + 1 >= std::max(1, config_.screenshotAfterFrames);
    const bool keepLastPicture = frames_ > 0 && !shotDue && world_.sceneLoadCount() != loadsBefore;
    ++frames_;
    if (!keepLastPicture) {
        // A screenshot shows its text at the sizes asked for, however fast the machine bakes them.
        if (shotDue) {
            font_.finishBaking();
            font_.bakeInBackground(false);
        }
        const uint64_t drawStart = SDL_GetPerformanceCounter();
        draw(size);
        times.drawMs = msSince(drawStart);
        if (shotDue) {
            Image shot = readFramebuffer(size);
            if (!writePng(config_.screenshotPath, shot, error_)) return false;
            world_.log().info("screenshot written to " + config_.screenshotPath);
            return false;
        }
        window_.swap();
    }
    times.frameMs = msSince(start);
    stats_.add(times);
    if (config_.recordScenes)
        sceneTimes_.add(config_.sceneLabel ? config_.sceneLabel() : world_.activeSceneName(), world_.sceneLoadCount(), times);
    return config_.maxFrames <= 0 || frames_ < config_.maxFrames;
}

void WindowRunner::draw(glm::ivec2 size) {
    lastDraw_ = renderer_.draw(world_, size);
    canvas_.begin(size);
    if (config_.drawEffects) {
        const SceneView view = sceneViewOf(world_, size);
        drawWorldEffects(canvas_, world_, view);
        drawMinimap(canvas_, world_, view);
        drawScreenFeedback(canvas_, world_, view);
    }
    if (config_.drawWidgets) {
        // Pictures registered while the scene runs are painted a few a frame, so no frame stalls.
        pictures_.sync(canvas_, world_.service<platform::Sprites>(), kPicturesPerFrame);
        drawWidgets(canvas_, world_, &pictures_);
    }
    for (auto& pass : config_.overlays) pass(canvas_, world_);
    stats_.draw(canvas_);
    canvas_.end();
    if (stats_.visible || config_.measureDraw || config_.recordScenes) glFinish();
}

void WindowRunner::post(SystemEvent e) {
    if (events_) events_->post(e);
}

void WindowRunner::postText(const std::string& utf8) {
    if (events_) events_->postText(utf8);
}

void WindowRunner::postKey(Key key, bool down) {
    if (events_) events_->postKey(key, down);
}

void WindowRunner::postMouseButton(MouseButton button, bool down, Vec2 windowPosition) {
    if (events_) events_->postMouseButton(button, down, windowPosition);
}

bool WindowRunner::run(std::string& error) {
    if (!open(error)) return false;
    while (frame()) {
    }
    error = error_;
    return error_.empty();
}

}  // namespace frontend
