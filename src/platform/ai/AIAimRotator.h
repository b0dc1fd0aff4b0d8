// The soldier AI's aim rotator: while the soldier sees its target it turns the soldier toward it at
// turnSpeed (about the vertical, 30 times a second) and points `pivot` (the gun arm) at the target's
// aim point; it says when the aim is close enough to fire.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class AITargetFinder;

class AIAimRotator : public Component {
public:
    Ref<GameObject> pivot;     // pointed at the target; none: only the body turns
    float turnSpeed = 360.0f;  // degrees per second
    float aimedAngle = 12.0f;  // within this many degrees of the target the soldier may fire
    float updateSeconds = 1.0f / 30.0f;  // it turns this often (the soldiers' turns are spread)

    bool isAimed() const { return aimed_ && isActiveAndEnabled(); }

private:
    void onAwake() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override { aimed_ = false; }

    Ref<AITargetFinder> finder_;
    bool aimed_ = false;
    Vec3 pivotAim_{1e9f};
    uint64_t bodyStamp_ = 0;
    double lastTurn_ = 0.0;
    double nextTurn_ = 0.0;
};

}  // namespace platform
