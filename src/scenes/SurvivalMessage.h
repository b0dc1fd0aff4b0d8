// The survival mission message: the controller the level manager wakes for the countdown, and the
// mission-text panel it types into, pulsing while it shows.
#pragma once

#include "platform/core/World.h"

namespace scenes {

// Builds "MessageController" under the copy's root and its panel, tagged "missiontext", on a canvas of
// the survival flow's own object: the panel exists only once survival wakes its flow, so the controller
// finds nothing to type into in the other modes.
void buildSurvivalMessage(platform::World& w, platform::GameObject& root, platform::GameObject& survivalFlow);

}  // namespace scenes
