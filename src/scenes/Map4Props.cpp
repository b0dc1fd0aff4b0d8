// The fourth map's props: barrels by the buildings, staff cars in the gate's parking bays, jeeps on
// the paths, and the pick-ups just inside the gate.
#include "scenes/Map4Props.h"

#include "scenes/Map1Props.h"

namespace scenes {

void placeMap4Props(platform::World& w, platform::GameObject& root) {
    placeMapProps(w, root,
                  {.barrels = {{-10, 0, -20}, {12, 0, -32}, {8, 0, 34}, {-28, 0, 20}, {14, 0, -12}, {-4, 0, 50},
                               {-30, 0, -20}, {33.5f, 0, 20}},
                   .cars = {{{12.5f, 0, -50}, 0.0f}, {{22.5f, 0, -50}, 0.0f}},
                   .jeeps = {{{-16, 0, -46}, 30.0f}, {{2, 0, 40}, 0.0f}},
                   .medKit = {-4, 0.1f, -48},
                   .grenades = {6, 0.1f, -48},
                   .ammo = {0, 0.1f, -44}});
}

}  // namespace scenes
