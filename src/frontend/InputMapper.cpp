// Keyboard, mouse, game controller and touch screen turned into the game's named input.
#include "frontend/InputMapper.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using platform::InputGroup;
using platform::TouchPhase;

namespace {

// The game reads some names from the touch controls' group and others from the cross-platform
// group; the window stands in for both, and for the plain device input.
constexpr InputGroup kGroups[] = {InputGroup::Touch, InputGroup::CrossPlatform, InputGroup::Device};

// Physical inputs that hold buttons, numbered apart by kind.
constexpr int kKeySource = 0, kMouseSource = 100, kPadSource = 200, kTriggerSource = 300;

// Null tells key() that the key is no button, and it then recomputes the movement axes instead.
const char* keyButton(Key k) {
    switch (k) {
        case Key::Space: return "Jump";
        case Key::C: return "Crouch";
        case Key::R: return "Reload";
        case Key::G: return "ThrowGrenade";
        case Key::V: return "Melee";
        case Key::LeftShift: return "Run1";
        case Key::Tab: return "Inventory";
        case Key::Escape: return "Pause";
        default: return nullptr;  // movement keys drive the axes
    }
}

// The right stick's press and Back have no name here, and padButton ignores them.
const char* padButtonName(PadButton b) {
    switch (b) {
        case PadButton::A: return "Jump";
        case PadButton::B: return "Crouch";
        case PadButton::X: return "Reload";
        case PadButton::Y: return "Inventory";
        case PadButton::LeftStick: return "Run1";
        case PadButton::LeftShoulder: return "Melee";
        case PadButton::RightShoulder: return "ThrowGrenade";
        case PadButton::Start: return "Pause";
        default: return nullptr;
    }
}

}  // namespace

InputMapper::InputMapper(platform::Input& input, InputTuning tuning) : input_(input), tuning_(tuning) {}

void InputMapper::writeButton(const char* name, bool down) {
    for (InputGroup g : kGroups) input_.setButton(g, name, down);
}

void InputMapper::writeAxis(const char* name, float value) {
    for (InputGroup g : kGroups) input_.setAxis(g, name, value);
}

void InputMapper::addAxisDelta(const char* name, float delta) {
    for (InputGroup g : kGroups) input_.addAxisDelta(g, name, delta);
}

// One name can be held by several inputs at once, such as "Jump" by Space and by the controller's
// A. The button goes down with the first holder and up with the last, so letting go of one input
// does not cut off the other. Only these two changes are written.
void InputMapper::hold(int source, const char* name, bool down) {
    std::set<int>& by = holders_[name];
    bool wasHeld = !by.empty();
    if (down)
        by.insert(source);
    else
        by.erase(source);
    if (wasHeld != !by.empty()) writeButton(name, !by.empty());
}

// Past the dead zone the rest of the travel is stretched to 0..1, so the value grows from zero
// without a jump. With a zone of 0.2, a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives
// -0.5.
float InputMapper::deadZone(float v) const {
    float dz = tuning_.stickDeadZone;
    float a = std::abs(v);
    if (a <= dz) return 0.0f;
    return std::copysign(std::min(1.0f, (a - dz) / (1.0f - dz)), v);
}

void InputMapper::writeMoveAxes() {
    // Either key of a pair counts once, so W and Up together are no faster than W alone, while
    // opposite keys cancel to 0.
    auto held = [&](Key a, Key b) { return keys_.count(a) || keys_.count(b); };
    float kx = (held(Key::D, Key::Right) ? 1.0f : 0.0f) - (held(Key::A, Key::Left) ? 1.0f : 0.0f);
    float ky = (held(Key::W, Key::Up) ? 1.0f : 0.0f) - (held(Key::S, Key::Down) ? 1.0f : 0.0f);
    // Keys and stick add up before the clamp, so using both at once cannot exceed full speed.
    float h = std::clamp(kx + deadZone(pad_[static_cast<int>(PadAxis::LeftX)]), -1.0f, 1.0f);
    // The stick reports down as positive and the game's axis has up positive, hence the
    // subtraction.
    float v = std::clamp(ky - deadZone(pad_[static_cast<int>(PadAxis::LeftY)]), -1.0f, 1.0f);
    // An axis is written only when its value changes. The last written values must therefore stay
    // in step with what the input holds, which is why releaseAll resets them too.
    if (h != lastHorizontal_) {
        writeAxis("Horizontal", h);
        lastHorizontal_ = h;
    }
    if (v != lastVertical_) {
        writeAxis("Vertical", v);
        lastVertical_ = v;
    }
}

void InputMapper::key(Key k, bool down) {
    if (down == (keys_.count(k) > 0)) return;  // repeats, or a key let go of while we had no focus
    if (down)
        keys_.insert(k);
    else
        keys_.erase(k);
    // keys_ must be updated before this, because writeMoveAxes reads the held keys from it.
    if (const char* name = keyButton(k))
        hold(kKeySource + static_cast<int>(k), name, down);
    else
        writeMoveAxes();
}

void InputMapper::setMouseCaptured(bool captured) {
    if (captured == captured_) return;
    captured_ = captured;
    // Buttons held through the switch let go, so nothing stays pressed in the other mode.
    hold(kMouseSource + static_cast<int>(MouseButton::Left), "Fire1", false);
    hold(kMouseSource + static_cast<int>(MouseButton::Right), "Aim", false);
    // A pointer pressed by the free mouse is lifted where it stands. A finger that owns the
    // pointer keeps it pressed.
    if (mouseDown_ && !hasPointerFinger_) input_.setPointer(input_.pointerPosition(), false);
    mouseDown_ = false;
}

void InputMapper::mouseMove(Vec2 position, Vec2 delta) {
    if (captured_) {
        addAxisDelta("Mouse X", delta.x * tuning_.mousePerPixel);
        // Motion comes in with y down and "Mouse Y" has up positive. At 0.1 per pixel, 10 pixels
        // upwards add 1.
        addAxisDelta("Mouse Y", -delta.y * tuning_.mousePerPixel);
    } else if (!hasPointerFinger_) {
        input_.setPointer(flip(position), mouseDown_);
    }
}

void InputMapper::mouseButton(MouseButton b, bool down, Vec2 position) {
    if (captured_) {
        if (b == MouseButton::Left) hold(kMouseSource + static_cast<int>(b), "Fire1", down);
        if (b == MouseButton::Right) hold(kMouseSource + static_cast<int>(b), "Aim", down);
        return;
    }
    // While a finger owns the pointer the mouse cannot press or lift it. Repeated events for the
    // same state are dropped as well.
    if (b != MouseButton::Left || hasPointerFinger_ || down == mouseDown_) return;
    mouseDown_ = down;
    input_.setPointer(flip(position), down);
}

void InputMapper::finger(int64_t finger, FingerPhase phase, Vec2 position) {
    Vec2 p = flip(position);
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.systemId == finger; });
    switch (phase) {
        case FingerPhase::Down: {
            if (it != fingers_.end()) return;
            // Looks for the lowest id not in use: with 0 and 2 on the screen, the next finger gets
            // 1.
            int id = 0;
            while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
            // The last reported position starts at the touch point, so the first report covers
            // only movement made after it.
            fingers_.push_back({finger, id, p, p, TouchPhase::Began, false});
            // The pointer goes to a finger that lands while nothing else holds it. When that
            // finger lifts, the others already down do not take over; the next one to land does.
            if (!hasPointerFinger_ && !mouseDown_) {
                hasPointerFinger_ = true;
                pointerFinger_ = finger;
                input_.setPointer(p, true);
            }
            break;
        }
        case FingerPhase::Move:
            if (it == fingers_.end() || it->phase == TouchPhase::Ended) return;
            it->position = p;
            // A finger that moves in its first frame stays Began, so the game does not miss the
            // start of the touch.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            if (hasPointerFinger_ && pointerFinger_ == finger) input_.setPointer(p, true);
            break;
        case FingerPhase::Up:
            if (it == fingers_.end() || it->phase == TouchPhase::Ended) return;
            it->position = p;
            // A quick tap goes down and up before any report. It is reported as Began in this
            // frame, and endFrame turns it into Ended for the next.
            if (it->phase == TouchPhase::Began)
                it->endNextFrame = true;
            else
                it->phase = TouchPhase::Ended;
            // The pointer is released at once, without waiting for the touch's own Ended report.
            if (hasPointerFinger_ && pointerFinger_ == finger) {
                hasPointerFinger_ = false;
                input_.setPointer(p, false);
            }
            break;
    }
}

void InputMapper::padAxis(PadAxis a, float value) {
    pad_[static_cast<int>(a)] = std::clamp(value, -1.0f, 1.0f);
    if (a == PadAxis::LeftX || a == PadAxis::LeftY) writeMoveAxes();
    if (a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger) {
        int t = a == PadAxis::RightTrigger ? 1 : 0;
        // Two thresholds keep a trigger resting near one of them from flickering. With 0.5 and
        // 0.3, a pull to 0.4 does not press, 0.6 does, falling back to 0.4 still holds, and 0.3
        // lets go.
        bool held = triggerHeld_[t] ? value > tuning_.triggerUp : value > tuning_.triggerDown;
        if (held != triggerHeld_[t]) {
            triggerHeld_[t] = held;
            hold(kTriggerSource + t, t == 1 ? "Fire1" : "Aim", held);
        }
    }
}

void InputMapper::padButton(PadButton b, bool down) {
    if (const char* name = padButtonName(b)) hold(kPadSource + static_cast<int>(b), name, down);
}

// Goes through the normal handlers, so only the controller's own holds are dropped; a "Jump" also
// held by Space stays down. The button loop counts on Back being the last in the enum.
void InputMapper::padRemoved() {
    for (int a = 0; a < 6; ++a) padAxis(static_cast<PadAxis>(a), 0.0f);
    for (int b = 0; b <= static_cast<int>(PadButton::Back); ++b) padButton(static_cast<PadButton>(b), false);
}

void InputMapper::endFrame(float realDeltaSeconds) {
    float rx = deadZone(pad_[static_cast<int>(PadAxis::RightX)]);
    float ry = deadZone(pad_[static_cast<int>(PadAxis::RightY)]);
    if (rx != 0.0f || ry != 0.0f) {
        // The look is a rate, so it is scaled by the frame's time: full tilt for 0.016 s adds
        // 0.64. A negative time counts as zero.
        float k = tuning_.stickLookPerSecond * std::max(realDeltaSeconds, 0.0f);
        addAxisDelta("Mouse X", rx * k);
        addAxisDelta("Mouse Y", -ry * k);
    }

    std::vector<platform::Touch> touches;
    touches.reserve(fingers_.size());
    for (Finger& f : fingers_) {
        // The movement is measured since the last report, so several move events within one frame
        // add up to a single difference.
        touches.push_back({f.id, f.position, f.position - f.lastReported, f.phase});
        f.lastReported = f.position;
    }
    // Touches are written every frame: a finger held still is reported as stationary.
    if (!touches.empty()) input_.setTouches(std::move(touches));
    // Ended fingers are dropped only after they went into the list above, so the game sees each
    // end once before the id is free again.
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == TouchPhase::Ended; });
    for (Finger& f : fingers_) {
        // A finger that sends no event until the next call is then reported as Stationary; a move
        // event sets it to Moved first.
        f.phase = f.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        f.endNextFrame = false;
    }
}

// Clears the input and this class's record of it together; otherwise a key pressed again later
// could pass for a repeat and be ignored. Mouse capture is left as it is.
void InputMapper::releaseAll() {
    input_.clearAll();
    holders_.clear();
    keys_.clear();
    std::fill(std::begin(pad_), std::end(pad_), 0.0f);
    triggerHeld_[0] = triggerHeld_[1] = false;
    lastHorizontal_ = lastVertical_ = 0.0f;
    fingers_.clear();
    hasPointerFinger_ = false;
    mouseDown_ = false;
}

}  // namespace frontend
