// The second map's props: barrels by the yard's crates, on the square and up on the deck, a car
// and a jeep parked on each street, the kits by the player's start.
#include "scenes/Map2Props.h"

#include "scenes/Map1Props.h"

namespace scenes {

using namespace platform;

void placeMap2Props(World& w, GameObject& root) {
    static const MapProps places{
        {{-26, 0.15f, 38}, {-44, 0.15f, 22}, {-28, 0.15f, -26}, {26, 4, -40}, {-5, 0, 14}, {14, 0.15f, -14}},
        {{{-6, 0, -34}}, {{20, 0, 5.5f}, 90.0f}},
        {{{-36, 0.15f, 24}, 20.0f}, {{-24, 0, -5.5f}, 90.0f}},
        {-6, 0.1f, -36}, {6, 0.1f, -36}, {0, 0.1f, -34}};
    placeMapProps(w, root, places);
}

}  // namespace scenes
