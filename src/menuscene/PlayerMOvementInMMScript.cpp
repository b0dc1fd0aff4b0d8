// The walker's route.
#include "menuscene/PlayerMOvementInMMScript.h"

#include <string>

#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace menuscene {

// Sends the agent to the first point, then on each update to the following one once it is near
// enough, wrapping round at the end of the list.
void PlayerMOvementInMMScript::onStart() {
    agent = getComponent<platform::NavMeshAgent>();
    // The walker keeps its pace through the route points.
    if (auto* a = agent.get()) a->autoBraking = false;
    GotoNextPoint();
}

void PlayerMOvementInMMScript::onUpdate() {
    platform::NavMeshAgent* a = agent.get();
    // While a path is still being computed, the remaining distance does not yet describe it, and
    // testing it could skip a point.
    if (a && !a->pathPending() && a->remainingDistance() < kReachedDistance) GotoNextPoint();
}

void PlayerMOvementInMMScript::GotoNextPoint() {
    if (points.empty()) return;
    platform::NavMeshAgent* a = agent.get();
    if (platform::GameObject* point = points[static_cast<size_t>(destPoint)].get(); a && point)
        a->setDestination(point->transform().position());
    // destPoint names the point after the one being walked to: with 3 points it reads 1, 2, 0. It
    // advances past an empty entry too.
    destPoint = (destPoint + 1) % static_cast<int>(points.size());
    world().log().info("destPoint " + std::to_string(destPoint));
}

}  // namespace menuscene
