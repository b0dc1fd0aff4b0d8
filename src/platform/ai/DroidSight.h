// The droid AI's sight: finds the player point (the object tagged `playerTag`) when it starts, and
// after each frame's movement looks at it along a physics line from its eyes, and measures how fast
// it moves. While the brain is active, a player in sight is spotted.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace platform {

class DroidBrain;

class DroidSight : public Component {
public:
    std::string playerTag;  // given by the game
    float sightRange = 40.0f;
    int sightBlockMask = Physics::kDefaultRaycastLayers;  // what hides the player
    Ref<GameObject> eyes;   // the sight's own object when unset

    GameObject* player() const { return player_.get(); }
    bool isPlayerVisible() const { return visible_ && player_; }
    // From the droid's body to the player point.
    Vec3 playerDirection() const;
    Vec3 playerVelocity() const { return velocity_; }
    // From the body to the nearest point `radius` away from the player (zero when that near).
    Vec3 nearestDirectionToPlayer(float radius) const;
    int rayCount() const { return rays_; }

private:
    void onStart() override;
    void onLateUpdate() override;
    Vec3 bodyPosition() const;

    Ref<GameObject> player_;
    Ref<DroidBrain> brain_;
    Vec3 lastPlayerPosition_{0.0f};
    Vec3 velocity_{0.0f};
    bool visible_ = false;
    int rays_ = 0;
};

}  // namespace platform
