// Keyboard, mouse, game controller and touch screen turned into the game's named input. Every
// button and axis is written to each of the three groups (the game reads the touch controls' group
// for some names and the cross-platform group for others), so every input reaches it; touches
// and the pointer go to the raw touches and the primary pointer (the on-screen touch controls are
// widgets that read those).
//
// Keys: W A S D (and the arrows) "Horizontal"/"Vertical", Space "Jump", C "Crouch", R "Reload",
// G "ThrowGrenade", V "Melee", Left Shift "Run1", Tab "Inventory", Esc "Pause". While the mouse is
// captured, its motion is "Mouse X"/"Mouse Y" and its left and right buttons "Fire1" and "Aim";
// while it is free, it is the pointer. Controller: left stick moves, right stick looks, right trigger
// "Fire1", left trigger "Aim", A "Jump", B "Crouch", X "Reload", left stick press "Run1",
// Y "Inventory", left shoulder "Melee", right shoulder "ThrowGrenade", Start "Pause".
//
// Positions come in as drawable pixels from the top-left (as the window reports them) and go out
// from the bottom-left, y up, as Input holds them.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace frontend {

using platform::Vec2;

enum class Key { W, A, S, D, Up, Down, Left, Right, Space, C, R, G, V, LeftShift, Tab, Escape };
enum class MouseButton { Left, Right, Middle };
enum class PadButton { A, B, X, Y, LeftStick, RightStick, LeftShoulder, RightShoulder, Start, Back };
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
enum class FingerPhase { Down, Move, Up };

struct InputTuning {
    float mousePerPixel = 0.1f;      // "Mouse X" per pixel of captured mouse motion
    float stickLookPerSecond = 40.0f;  // "Mouse X" per second of a fully tilted right stick
    float stickDeadZone = 0.2f;
    float triggerDown = 0.5f;        // a trigger presses past this
    float triggerUp = 0.3f;          // and lets go below this
};

class InputMapper {
public:
    explicit InputMapper(platform::Input& input, InputTuning tuning = {});

    // The drawable's height in pixels, to turn top-left positions into bottom-left ones.
    void setScreenHeight(float pixels) { screenHeight_ = pixels; }
    void setMouseCaptured(bool captured);
    bool mouseCaptured() const { return captured_; }

    void key(Key k, bool down);
    void mouseMove(Vec2 position, Vec2 delta);
    void mouseButton(MouseButton b, bool down, Vec2 position);
    // `finger` is the system's finger id; the game sees small ids, the lowest free one first.
    void finger(int64_t finger, FingerPhase phase, Vec2 position);
    void padAxis(PadAxis a, float value);  // sticks -1..1 (y down is positive), triggers 0..1
    void padButton(PadButton b, bool down);
    void padRemoved();

    // Once a frame after the events: writes the frame's touches and the right stick's look.
    void endFrame(float realDeltaSeconds);
    // Lets go of every key, button, finger and stick (the window lost focus).
    void releaseAll();

private:
    struct Finger {
        int64_t systemId;
        int id;
        Vec2 position;       // bottom-left, y up
        Vec2 lastReported;
        platform::TouchPhase phase;
        bool endNextFrame;   // began and ended between two frames: Began now, Ended next
    };
    void hold(int source, const char* name, bool down);
    void writeMoveAxes();
    void writeButton(const char* name, bool down);
    void writeAxis(const char* name, float value);
    void addAxisDelta(const char* name, float delta);
    Vec2 flip(Vec2 topLeft) const { return {topLeft.x, screenHeight_ - topLeft.y}; }
    float deadZone(float v) const;

    platform::Input& input_;
    InputTuning tuning_;
    float screenHeight_ = 720.0f;
    bool captured_ = false;
    std::map<std::string, std::set<int>> holders_;  // button name -> physical inputs holding it
    std::set<Key> keys_;
    float pad_[6] = {0, 0, 0, 0, 0, 0};
    bool triggerHeld_[2] = {false, false};
    float lastHorizontal_ = 0.0f, lastVertical_ = 0.0f;
    std::vector<Finger> fingers_;
    int64_t pointerFinger_ = -1;
    bool hasPointerFinger_ = false;
    bool mouseDown_ = false;
};

}  // namespace frontend
