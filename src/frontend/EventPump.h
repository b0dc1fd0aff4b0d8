// The window's events: SDL's keyboard, mouse, finger and controller events handed to the input
// mapper (synthetic mouse events made from touches are dropped, so a touch counts once), and what
// the window runner itself acts on (close, focus, F3, Esc).
#pragma once

#include <string>
#include <vector>

#include "frontend/InputMapper.h"
#include "frontend/Window.h"

namespace frontend {

struct WindowEvents {
    bool quit = false;
    bool focusLost = false;
    bool focusGained = false;
    bool toggleFrameStats = false;  // F3
    bool toggleMouseCapture = false;  // Esc
    // Typing, for a focused text field: text typed, Backspace presses, and Enter (the runner drops
    // them when no field has the focus).
    std::string typed;
    int backspaces = 0;
    bool submit = false;
};

// Events from the system that tests and the automation driver can post as if it had sent them.
enum class SystemEvent { FocusLost, FocusGained, Close };

class EventPump {
public:
    EventPump(Window& window, InputMapper& mapper) : window_(window), mapper_(mapper) {}
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Takes every waiting event.
    WindowEvents poll();
    // Queues a system event for the next poll.
    void post(SystemEvent e);
    // Queues a mouse button press or release at `windowPosition` (window units from the top-left,
    // as the system reports the mouse), moving the mouse there first.
    void postMouseButton(MouseButton button, bool down, Vec2 windowPosition);
    // Queues typed text (UTF-8, as the system's text input sends it).
    void postText(const std::string& utf8);
    // Queues a press or release of one of the game's keys, as the keyboard sends it.
    void postKey(Key key, bool down);
    // The system's text input (and its typing events) is on only while the game has a field to
    // type into.
    void setTextInput(bool on);

private:
    Window& window_;
    InputMapper& mapper_;
    std::vector<void*> controllers_;  // open game controllers
    int textInput_ = -1;  // -1 until first set: SDL starts with it on
};

}  // namespace frontend
