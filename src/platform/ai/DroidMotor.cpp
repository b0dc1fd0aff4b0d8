// The droid AI's movement motors.
#include "platform/ai/DroidMotor.h"

#include <algorithm>

#include "platform/ai/DroidBrain.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "platform/navigation/Navigation.h"

namespace platform {

// Turns the stored movement and facing directions into motion of the brain's body. The free
// motor's update smooths the velocity, asks the virtual step for a permitted position, and then
// turns the body. The hover motor reuses that update and replaces step with physics casts.
void DroidMotor::setFacingDirection(Vec3 d) {
    if (glm::dot(d, d) > 1e-12f) facing_ = d;
}

DroidBrain* DroidMotor::brain() const {
    if (!brain_) brain_ = getComponentInParent<DroidBrain>();
    return brain_.get();
}

void DroidFreeMotor::onUpdate() {
    DroidBrain* b = brain();
    if (!b || !b->isReady()) return;
    const float dt = time().deltaTime();
    // The velocity below is divided by dt, so a frame without time must stop here.
    if (dt <= 0.0f) return;
    Transform& body = b->character();
    velocity_ = math::lerp(velocity_, movement_ * walkingSpeed, dt * walkingSnappiness);
    const Vec3 from = body.position();
    const Vec3 to = step(from, velocity_ * dt);
    // What stopped it (an edge, a wall) stops it; the ground or hover height raising it does not
    // make it climb.
    const Vec3 moved = (to - from) / dt;
    // Horizontal speed is what step allowed, while the vertical part stays as smoothed above.
    velocity_ = Vec3(moved.x, velocity_.y, moved.z);
    body.setPosition(to);

    const Vec3 flat(facing_.x, 0.0f, facing_.z);
    if (glm::dot(flat, flat) > 1e-12f) {
        // A frame of 0.03 s with smoothing 0.3 turns a tenth of the remaining way.
        const float t = turningSmoothing > 0.0f ? dt / turningSmoothing : 1.0f;
        body.setRotation(math::slerp(body.rotation(), math::lookRotation(flat), t));
    }
}

Vec3 DroidFreeMotor::step(Vec3 from, Vec3 delta) {
    Navigation& nav = world().service<Navigation>();
    if (!followNavMesh || !nav.isBaked()) return from + delta;
    NavHit start;
    // With no mesh within reach of the body, the droid stays where it is.
    if (!nav.samplePosition(from, 2.0f, start)) return from;
    NavHit edge;
    Vec3 to = start.position + Vec3(delta.x, 0.0f, delta.z);
    if (nav.raycast(start.position, to, edge)) to = edge.position;
    NavHit ground;
    return nav.samplePosition(to, 2.0f, ground) ? ground.position : to;
}

void DroidHoverMotor::onUpdate() {
    // Must come before the base update, which does the turning. A zero movement is ignored, so a
    // halted droid keeps its heading.
    setFacingDirection(movement_);
    DroidFreeMotor::onUpdate();
}

Vec3 DroidHoverMotor::step(Vec3 from, Vec3 delta) {
    Physics& physics = world().service<Physics>();
    const float length = glm::length(delta);
    Vec3 to = from + delta;
    RaycastHit hit;
    // The ray is longer than the step by bodyRadius, so the body stops short of the obstacle. For
    // a step of 0.1 and radius 0.5, a hit at 0.55 allows 0.05; a hit nearer than the radius allows
    // no movement.
    if (length > 1e-6f &&
        physics.raycast(from, delta / length, length + bodyRadius, obstacleMask, hit, QueryTriggers::Ignore))
        to = from + delta / length * std::max(0.0f, hit.distance - bodyRadius);
    // Kept above the ground.
    if (physics.raycast(to + Vec3(0, 0.5f, 0), Vec3(0, -1, 0), hoverHeight + 0.5f, obstacleMask, hit,
                        QueryTriggers::Ignore))
        to.y = std::max(to.y, hit.point.y + hoverHeight);
    return to;
}

}  // namespace platform
