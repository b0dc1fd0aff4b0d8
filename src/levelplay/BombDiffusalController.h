// A bomb place of a bomb-defusal level: while the player stands in its trigger volume the progress
// bar fills; when it is full the bomb counts as defused, the level manager is told and the site
// disappears. A completed level clears every site still standing.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
}

namespace levelplay {

class BombDiffusalController : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> bombUiObj;  // the defusal progress display
    platform::Ref<platform::Image> filler;          // the progress bar, 0 to 1
    float speed = 0.05f;                            // progress per second (20 s to defuse)

private:
    bool startFilling = false;

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onUpdate() override;

    void showUi(bool on);
    void disableVolume();
    void removeMinimapMarker();
};

}  // namespace levelplay
