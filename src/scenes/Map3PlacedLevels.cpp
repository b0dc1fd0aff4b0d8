// The third map's placed levels.
#include "scenes/Map3PlacedLevels.h"

#include "scenes/Map1PlacedLevels.h"

namespace scenes {

void buildMap3PlacedLevels(platform::World& w, const MapLayout& map) {
    buildMapPlacedLevels(w, map, {{-5.0f, 0.05f, 12.0f}, {0.0f, 0.0f, -6.0f}, {0.0f, 0.05f, -36.0f}, {6.0f, 0.1f, -38.0f}});
}

}  // namespace scenes
