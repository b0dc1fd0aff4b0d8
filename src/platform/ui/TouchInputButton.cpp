// The on-screen input button.
#include "platform/ui/TouchInputButton.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

TouchInputButton::TouchInputButton() {
    // A press that ends (let go, or the button hidden mid-press) lets go of the input too.
    onPointerUp.addListener([this] { letGo(); });
}

void TouchInputButton::pressedAt(Vec2) {
    if (button.empty()) {
        world().log().error("TouchInputButton on '" + gameObject().name() +
                            "' has no input button name: set `button` (\"Fire1\", \"Jump\", ...)");
        return;
    }
    world().input().press(group, button);
}

void TouchInputButton::letGo() {
    if (!button.empty()) world().input().release(group, button);
}

}  // namespace platform
