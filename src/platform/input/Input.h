// Input as the game reads it: named axes and buttons in three groups (the on-screen touch controls,
// the cross-platform buttons, the plain device input), raw touches and the primary pointer.
// The window, the bots, the tests and the automation driver all write input through here; what is
// written between two frames is what the next frame reads. Pointer and touch positions are screen
// pixels from the bottom-left corner, y up (the widgets' pointer router reads them so).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Transform.h"

namespace platform {

enum class InputGroup { Touch = 0, CrossPlatform = 1, Device = 2 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Writers.
    void setButton(InputGroup g, std::string_view name, bool down);
    void press(InputGroup g, std::string_view name) { setButton(g, name, true); }
    void release(InputGroup g, std::string_view name) { setButton(g, name, false); }
    // A held value that stays until it is set again ("Horizontal" from a joystick).
    void setAxis(InputGroup g, std::string_view name, float value);
    // A movement for the next frame only ("Mouse X" from a drag); several add up.
    void addAxisDelta(InputGroup g, std::string_view name, float delta);
    void setTouches(std::vector<Touch> touches) { pendingTouches_ = std::move(touches); }
    void setPointer(Vec2 position, bool down);
    // Lets go of everything (the window lost focus).
    void clearAll();

    // Readers, for the current frame.
    bool getButton(InputGroup g, std::string_view name) const;
    bool getButtonDown(InputGroup g, std::string_view name) const;
    bool getButtonUp(InputGroup g, std::string_view name) const;
    float getAxis(InputGroup g, std::string_view name) const;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerUp() const { return pointerUp_; }

    // Called by the frame loop before the frame's hooks.
    void beginFrame();

private:
    struct Button {
        bool held = false;
        bool downThisFrame = false;
        bool upThisFrame = false;
        std::deque<bool> pending;  // state changes not yet seen by a frame
    };
    struct Axis {
        float held = 0.0f;
        float pendingDelta = 0.0f;
        float frameDelta = 0.0f;
    };
    static std::string key(InputGroup g, std::string_view name);

    std::unordered_map<std::string, Button> buttons_;
    std::unordered_map<std::string, Axis> axes_;
    std::vector<Touch> touches_, pendingTouches_;
    Vec2 pointer_{0.0f};
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    std::deque<bool> pointerPending_;
};

}  // namespace platform
