// A ladder volume: while the player stands in its trigger it tells the player's movement where the
// ladder line is, which way is up along it and which way the climber faces.
#pragma once

#include "platform/core/Component.h"

namespace player {

class Ladder : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> ladderTop;
    platform::Ref<platform::GameObject> ladderBottom;
    platform::Vec3 direction{0.0f, 1.0f, 0.0f};  // unit vector from bottom to top

    // The point of the ladder line at the height `y`.
    platform::Vec3 PointAtHeight(float y) const;

private:
    void onAwake() override;
    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
};

}  // namespace player
