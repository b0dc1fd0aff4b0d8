// A navigation agent; the navigation service does the walking, this is the agent's side of it.
#include "platform/navigation/NavMeshAgent.h"

#include "platform/core/World.h"

namespace platform {

// Null unless attached, which Navigation::attach sets and detach or the service's destructor
// clears; callers then fall back on the agent's own fields.
Navigation* NavMeshAgent::navigation() const { return attached_ ? world().findService<Navigation>() : nullptr; }

void NavMeshAgent::onEnable() { world().service<Navigation>().attach(*this); }

void NavMeshAgent::onDisable() {
    // The service keeps a raw pointer to each attached agent, so detach has to drop it before the
    // agent goes away.
    if (Navigation* nav = world().findService<Navigation>()) nav->detach(*this);
}

bool NavMeshAgent::setDestination(Vec3 destination) {
    Navigation* nav = navigation();
    if (!nav) {
        world().log().error("NavMeshAgent on '" + gameObject().path() +
                            "': setDestination on an agent that is disabled or on an inactive object; "
                            "enable it first");
        return false;
    }
    // An attached agent that is off the mesh also gets false here; the service logs that once,
    // until a request succeeds.
    return nav->requestDestination(*this, destination);
}

// destination_ keeps its old value after a reset, so the flag decides.
Vec3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : nextPosition_; }

float NavMeshAgent::remainingDistance() {
    Navigation* nav = navigation();
    return nav ? nav->agentRemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::pathPending() const {
    Navigation* nav = navigation();
    return nav && nav->agentPathPending(*this);
}

// False while a new request has not been taken up yet, true for a stopped agent that still has a
// destination.
bool NavMeshAgent::hasPath() const { return pathStatus() != NavPathStatus::Invalid; }

NavPathStatus NavMeshAgent::pathStatus() const {
    Navigation* nav = navigation();
    return nav ? nav->agentPathStatus(*this) : NavPathStatus::Invalid;
}

void NavMeshAgent::setStopped(bool stopped) {
    // stopAgent returns early when stopped_ already matches, so the flag must not be set before
    // this call. Set while detached, it survives attaching, and place() then requests no path.
    if (Navigation* nav = navigation())
        nav->stopAgent(*this, stopped);
    else
        stopped_ = stopped;
}

void NavMeshAgent::resetPath() {
    if (Navigation* nav = navigation())
        nav->resetAgentPath(*this);
    else
        hasDestination_ = false;
}

bool NavMeshAgent::warp(Vec3 position) {
    Navigation* nav = navigation();
    if (!nav) {
        world().log().error("NavMeshAgent on '" + gameObject().path() +
                            "': warp on an agent that is disabled or on an inactive object; enable it first");
        return false;
    }
    // The service searches baseOffset below `position`: with an offset of 1, y = 3 looks around y
    // = 2.
    return nav->warpAgent(*this, position);
}

Vec3 NavMeshAgent::velocity() const {
    Navigation* nav = navigation();
    return nav ? nav->agentVelocity(*this, false) : Vec3(0.0f);
}

Vec3 NavMeshAgent::desiredVelocity() const {
    Navigation* nav = navigation();
    return nav ? nav->agentVelocity(*this, true) : Vec3(0.0f);
}

}  // namespace platform
