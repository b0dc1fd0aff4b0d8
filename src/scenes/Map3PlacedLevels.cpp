// The third map's placed levels.
#include "scenes/Map3PlacedLevels.h"

#include "scenes/Map1PlacedLevels.h"

namespace scenes {

void buildMap3PlacedLevels(platform::World& w, const MapLayout& map) {
    buildPlacedLevels(w, map,
                      {.objective = {-5.0f, 0.05f, 12.0f},
                       .step = {0.0f, 0.0f, -6.0f},
                       .exit = {0.0f, 0.05f, -36.0f},
                       .chief = {6.0f, 0.1f, -38.0f},
                       .talkPlace = {6.0f, 0.1f, -35.5f},
                       .talkView = {8.0f, 1.7f, -33.0f}});
}

}  // namespace scenes
