// The walker of the title menu's walk-through: a navigation agent that walks its route point after
// point and starts over at the first.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class NavMeshAgent;
}
namespace player {
class Headbobber;
}

namespace menuscene {

class PlayerMOvementInMMScript : public platform::Behaviour {
public:
    // Closer than this to the point it heads for, the walker heads for the next one.
    static constexpr float kReachedDistance = 0.5f;

    platform::Ref<player::Headbobber> headBobber;
    std::vector<platform::Ref<platform::GameObject>> points;  // the route
    float rotationSpeed = 5.0f;

    int nextPoint() const { return destPoint; }

private:
    int destPoint = 0;
    platform::Ref<platform::NavMeshAgent> agent;

    void onStart() override;
    void onUpdate() override;
    void GotoNextPoint();
};

}  // namespace menuscene
