// Engine services (physics, navigation, audio, the preference store, ...) plug into the frame loop
// through these hooks. A world creates each service on first use.
#pragma once

namespace platform {

class World;

class Service {
public:
    explicit Service(World& world) : world_(&world) {}
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    World& world() const { return *world_; }

    virtual void onFixedStep(float /*dt*/) {}     // after the fixed-step hooks of the behaviours
    virtual void onFrame(float /*dt*/) {}         // after the frame hooks, before routines
    virtual void onFrameEnd() {}                  // after destruction and scene loads
    virtual void onBeforeSceneUnload() {}
    virtual void onSceneLoaded() {}
    virtual void onShutdown() {}                  // before the world's objects are destroyed

private:
    World* world_;
};

}  // namespace platform
