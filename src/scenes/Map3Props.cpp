// The third map's props.
#include "scenes/Map3Props.h"

#include "scenes/Map1Props.h"

namespace scenes {

// Lists the yard's props by field name and leaves the placing to placeMapProps. Barrels and
// vehicles are set at y 0, the top of the yard floor, the three pick-ups 0.1 above it.
void placeMap3Props(platform::World& w, platform::GameObject& root) {
    placeMapProps(w, root,
                  {.barrels = {{-20, 0, 10}, {6, 0, -8}, {30, 0, -12}, {-24, 0, -26}, {12, 0, 36}, {40, 0, 20},
                               {-48, 0, -20}, {20, 0, -36}},
                   .cars = {{{-28, 0, -14}, 90.0f}, {{30, 0, 2}, 0.0f}},
                   .jeeps = {{{-2, 0, 24}, 30.0f}, {{44, 0, -36}, 0.0f}},
                   .medKit = {-6, 0.1f, -34},
                   .grenades = {8, 0.1f, -34},
                   .ammo = {0, 0.1f, -30}});
}

}  // namespace scenes
