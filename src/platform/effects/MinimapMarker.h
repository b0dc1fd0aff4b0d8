// A marker of the minimap overlay on a scene object: its kind, colour, icon and size, whether it is
// shown, and whether it shows as active (a dead soldier's marker is marked inactive before it is
// removed). The overlay draws every marker that `isShown()`.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

enum class MarkerKind { Player, Friend, Enemy, Objective, Pickup, Other };

class MinimapMarker : public Component {
public:
    MarkerKind kind = MarkerKind::Other;
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string icon;     // picture name
    float size = 1.0f;
    bool visible = true;  // hidden markers stay on the object but are not drawn
    bool isActive = true; // drawn as active; cleared for a marker about to go

    void show() { visible = true; }
    void hide() { visible = false; }
    void setIconActive(bool on) { isActive = on; }
    // Takes the marker off its object (at the end of the frame).
    void remove();

    // Drawn now: enabled, on an active object, visible.
    bool isShown() const { return isActiveAndEnabled() && visible; }
    Vec3 position() const { return transform().position(); }

    // The markers the overlay draws, in hierarchy order.
    static std::vector<MinimapMarker*> shownMarkers(const World& world);
};

}  // namespace platform
