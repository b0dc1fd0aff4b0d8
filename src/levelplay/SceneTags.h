// Tags that level scenes give their objects and that the level code looks them up by.
#pragma once

namespace levelplay {

// The fly-through camera whose path the mission description holds.
inline constexpr const char* kCameraPathTag = "CameraPath";
// The canvas object of the on-screen touch controls; its first child carries their canvas.
inline constexpr const char* kTouchControlCanvasTag = "TouchControlCanvas";

}  // namespace levelplay
