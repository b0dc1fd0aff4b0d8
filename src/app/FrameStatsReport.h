// The frame-stats report of a window run (--frame-stats-report): the label each frame is counted
// under (the scene, and the result screen shown over it), and the report's lines appended to a file.
#pragma once

#include <string>

#include "frontend/SceneFrameTimes.h"
#include "platform/core/World.h"

namespace app {

// "Map1Environment", or "Map1Environment MissionComplete" while that result screen is open.
std::string frameLabel(platform::World& world);

// Appends the report's lines to `path`; false with `error` set when the file cannot be written.
bool appendFrameReport(const std::string& path, const frontend::SceneFrameTimes& times, std::string& error);

}  // namespace app
