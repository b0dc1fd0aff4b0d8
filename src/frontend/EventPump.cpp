// The window's events.
#include "frontend/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace frontend {

namespace {

// Drains SDL's event queue into the game's own input terms. poll() hands keys, mouse, fingers and
// pads to mapper_ and returns the rest, such as quitting, focus and typed text, as WindowEvents.
// The post functions push made-up SDL events into the same queue, so they take the same path as
// real ones at the next poll(). The small lookup functions give nothing for inputs the game has no
// use for, and poll() then passes nothing on. Controllers opened in poll() stay in controllers_
// until they are unplugged or the pump is destroyed.
std::optional<Key> keyOf(SDL_Scancode s) {
    switch (s) {  // by position on the keyboard, so W A S D sit where they should on any layout
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_C: return Key::C;
        case SDL_SCANCODE_R: return Key::R;
        case SDL_SCANCODE_G: return Key::G;
        case SDL_SCANCODE_V: return Key::V;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

// Buttons not listed, such as the directional pad, give nothing and so never reach the mapper.
std::optional<PadButton> padButtonOf(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        default: return std::nullopt;
    }
}

std::optional<PadAxis> padAxisOf(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

std::optional<MouseButton> mouseButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

// Closes the controllers still plugged in, so the pump has to go before SDL itself is shut down.
EventPump::~EventPump() {
    for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
}

void EventPump::post(SystemEvent kind) {
    SDL_Event e{};
    if (kind == SystemEvent::Close) {
        e.type = SDL_QUIT;
    } else {
        e.type = SDL_WINDOWEVENT;
        // A window id of 0 stands for no window; poll() does not look at the id.
        e.window.windowID = window_.handle() ? SDL_GetWindowID(window_.handle()) : 0;
        e.window.event = kind == SystemEvent::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    }
    // SDL copies the event into its queue, so a local variable is enough.
    SDL_PushEvent(&e);
}

// Searches the scancodes through keyOf() backwards, so the key table exists once. The first match
// is posted, and a key without a scancode posts nothing. The zeroed event has repeat = 0, without
// which poll() would drop it.
void EventPump::postKey(Key key, bool down) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        if (keyOf(static_cast<SDL_Scancode>(code)) != key) continue;
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window_.handle() ? SDL_GetWindowID(window_.handle()) : 0;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = static_cast<SDL_Scancode>(code);
        SDL_PushEvent(&e);
        return;
    }
}

// `at` is in window units from the top-left, as SDL reports them; poll() scales it to drawable
// pixels.
void EventPump::postMouseButton(MouseButton button, bool down, Vec2 at) {
    const Uint32 window = window_.handle() ? SDL_GetWindowID(window_.handle()) : 0;
    const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
    // The move goes first so the pointer is already in place when the button event arrives. Its
    // relative motion stays zero, and `which` = 0 keeps poll() from taking it for a touch.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = window;
    move.motion.x = x;
    move.motion.y = y;
    SDL_PushEvent(&move);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window;
    e.button.button = button == MouseButton::Left ? SDL_BUTTON_LEFT : button == MouseButton::Right ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void EventPump::postText(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window_.handle() ? SDL_GetWindowID(window_.handle()) : 0;
    // SDL's text events hold a short piece each; longer text goes in several.
    const size_t room = sizeof(e.text.text) - 1;
    for (size_t at = 0; at < utf8.size();) {
        // The loop below steps back while the next piece would begin with a UTF-8 continuation
        // byte, so no character is split. With 31 bytes of room and three-byte characters, n goes
        // from 31 to 30 and ten whole characters are sent.
        size_t n = std::min(room, utf8.size() - at);
        while (n > 0 && at + n < utf8.size() && (static_cast<unsigned char>(utf8[at + n]) & 0xC0) == 0x80) --n;
        // Reached when malformed text has nothing but continuation bytes to step back over;
        // without it the outer loop would never advance.
        if (n == 0) break;
        // The same event is filled again for each piece, so a shorter last one would otherwise
        // keep the tail of the one before.
        std::memset(e.text.text, 0, sizeof(e.text.text));
        std::memcpy(e.text.text, utf8.data() + at, n);
        SDL_PushEvent(&e);
        at += n;
    }
}

void EventPump::setTextInput(bool on) {
    // SDL is told just when the state changes, so repeated calls with the same value cost nothing.
    if (textInput_ == (on ? 1 : 0)) return;
    textInput_ = on ? 1 : 0;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

WindowEvents EventPump::poll() {
    WindowEvents out;
    // Read once per call, so a resize handled during the loop affects positions from the next
    // poll() on.
    const glm::ivec2 drawable = window_.drawableSize(), windowSize = window_.windowSize();
    // Mouse positions come in window units; the game works in drawable pixels.
    const Vec2 toPixels = windowSize.x > 0 && windowSize.y > 0 ? Vec2(drawable) / Vec2(windowSize) : Vec2(1.0f);
    mapper_.setScreenHeight(static_cast<float>(drawable.y));

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.quit = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.quit = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.focusGained = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                // Auto-repeat is dropped before anything else, so a held Backspace counts once and
                // a held F3 or Escape toggles once.
                if (e.key.repeat) break;
                // F3 ends here for both press and release and is not passed to the mapper.
                if (e.key.keysym.scancode == SDL_SCANCODE_F3) {
                    if (down) out.toggleFrameStats = true;
                    break;
                }
                // Counted rather than flagged, since several presses can arrive within one poll.
                if (down && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) ++out.backspaces;
                if (down && (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER))
                    out.submit = true;
                // Escape goes on to the mapper as well, as keyOf() knows it; the release reaches
                // the mapper alone.
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE && down) out.toggleMouseCapture = true;
                if (auto k = keyOf(e.key.keysym.scancode)) mapper_.key(*k, down);
                break;
            }
            case SDL_TEXTINPUT:
                out.typed += e.text.text;
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches. The finger cases below handle those
                // already, so letting them through would count one touch twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // The movement is scaled like the position, so both are in drawable pixels. y
                // still runs down from the top.
                mapper_.mouseMove(Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)) * toPixels,
                                  Vec2(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)) * toPixels);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (auto b = mouseButtonOf(e.button.button))
                    mapper_.mouseButton(*b, e.type == SDL_MOUSEBUTTONDOWN,
                                        Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) * toPixels);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window.
                Vec2 p = Vec2(e.tfinger.x, e.tfinger.y) * Vec2(drawable);
                FingerPhase phase = e.type == SDL_FINGERDOWN ? FingerPhase::Down
                                    : e.type == SDL_FINGERUP ? FingerPhase::Up
                                                             : FingerPhase::Move;
                mapper_.finger(static_cast<int64_t>(e.tfinger.fingerId), phase, p);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // Here `which` is a device index, while in the removal event it is an instance id.
                // A controller that fails to open is not stored.
                if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
                break;
            case SDL_CONTROLLERDEVICEREMOVED: {
                auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](void* c) {
                    SDL_Joystick* j = SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(c));
                    // Matched by instance id, because device indices shift as controllers come and
                    // go.
                    return j && SDL_JoystickInstanceID(j) == e.cdevice.which;
                });
                // Removal of a device that was never opened here finds no entry, and the mapper is
                // not told.
                if (it != controllers_.end()) {
                    SDL_GameControllerClose(static_cast<SDL_GameController*>(*it));
                    controllers_.erase(it);
                    mapper_.padRemoved();
                }
                break;
            }
            case SDL_CONTROLLERAXISMOTION:
                // SDL's axis runs from -32768 to 32767, so full left divided by 32767 falls just
                // below -1 and is held there.
                if (auto a = padAxisOf(e.caxis.axis))
                    mapper_.padAxis(*a, std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f));
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (auto b = padButtonOf(e.cbutton.button)) mapper_.padButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            default: break;
        }
    }
    return out;
}

}  // namespace frontend
