// The character mover's collide-and-slide: out of anything it overlaps, then up by the step height
// (and any upward motion), across with sliding along walls, and down again (undoing the step and
// taking any downward motion), keeping a skin's width from everything it touches.
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/PhysicsBackend.h"

namespace platform {

namespace {

constexpr float kBackOff = 0.001f;  // kept clear on top of the skin after a sweep
constexpr int kSlides = 4;          // sliding passes across one move
const Vec3 kUp(0.0f, 1.0f, 0.0f);

}  // namespace

CharacterController::CharacterController() = default;

void CharacterController::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

void CharacterController::setHeight(float h) {
    if (h == height_) return;
    height_ = h;
    shapeChanged();
}

ShapeDesc CharacterController::shape() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center();
    d.radius = radius_;
    d.height = height_;
    d.axis = 1;
    d.upright = true;
    return d;
}

int CharacterController::move(Vec3 motion) {
    if (!record_ || !physics_) {
        world().log().error("CharacterController.move: '" + gameObject().path() +
                            "' is not in the physics world; activate its object and enable the controller first");
        return CollidedNone;
    }
    detail::PhysicsImpl& impl = detail::PhysicsImpl::of(*physics_);
    impl.sync();
    detail::ColliderRecord& self = *record_;
    Transform& t = transform();
    const Vec3 startPosition = t.position();
    const Vec3 startCenter = self.world.center;
    const float radius = self.world.radius + std::max(skinWidth, 0.001f);
    const float halfSegment = self.world.halfSegment;
    const float cosLimit = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));

    // Out of whatever moved into the capsule since the last move.
    const Vec3 center = startCenter + impl.depenetrationOf(self);

    auto sweep = [&](Vec3 from, Vec3 dir, float distance) {
        return impl.sweepMover(self, from, radius, halfSegment, dir, distance);
    };

    // Collide-and-slide across. Walls block only sideways: surfaces steeper than the slope limit,
    // and edges higher above the feet than a step.
    const float feet = center.y - halfSegment - radius;
    auto slide = [&](Vec3 p, Vec3 wanted, int& flags) {
        Vec3 remaining = wanted;
        Vec3 planes[kSlides];
        int count = 0;
        for (int i = 0; i < kSlides; ++i) {
            float len = glm::length(remaining);
            if (len < 1e-6f) break;
            Vec3 dir = remaining / len;
            detail::SweepHit h = sweep(p, dir, len);
            if (!h.hit) {
                p += remaining;
                break;
            }
            float travel = std::max(0.0f, h.distance - kBackOff);
            p += dir * travel;
            Vec3 n = h.normal;
            // Touching a face, the normal is the face's; touching an edge or a corner, it is not.
            bool onFace = glm::dot(detail::faceNormalAt(h.part->world, h.point, n), n) > 0.99f;
            if (n.y <= cosLimit || (!onFace && h.point.y > feet + std::max(0.0f, stepOffset) + 1e-3f)) {
                flags |= CollidedSides;
                n.y = 0.0f;
                float nl = glm::length(n);
                if (nl < 1e-4f) break;
                n /= nl;
            }
            remaining = dir * (len - travel);
            remaining -= n * glm::dot(remaining, n);
            for (int k = 0; k < count; ++k) {
                if (glm::dot(remaining, planes[k]) >= -1e-6f) continue;
                // Into a corner: only along the crease is left.
                Vec3 crease = glm::cross(planes[k], n);
                float cl = glm::length(crease);
                remaining = cl < 1e-4f ? Vec3(0.0f) : crease / cl * glm::dot(remaining, crease / cl);
            }
            planes[count++] = n;
            if (glm::dot(remaining, wanted) <= 0.0f) break;
        }
        return p;
    };

    const Vec3 across(motion.x, 0.0f, motion.z);
    auto pass = [&](float lift, int& flags, Vec3& ground, float& groundHeight) {
        flags = CollidedNone;
        ground = Vec3(0.0f);
        groundHeight = 0.0f;
        Vec3 p = center;
        // 1. up: the step height, then any upward motion
        float rise = lift + std::max(0.0f, motion.y);
        float risen = 0.0f;
        if (rise > 0.0f) {
            detail::SweepHit h = sweep(p, kUp, rise);
            risen = h.hit ? std::max(0.0f, h.distance - kBackOff) : rise;
            if (h.hit && motion.y > 0.0f) flags |= CollidedAbove;
            p.y += risen;
        }
        // 2. across
        p = slide(p, across, flags);
        // 3. down: back down the step height, then any downward motion
        float drop = std::min(lift, risen) + std::max(0.0f, -motion.y);
        if (drop > 0.0f) {
            detail::SweepHit h = sweep(p, -kUp, drop);
            if (h.hit) {
                p.y -= std::max(0.0f, h.distance - kBackOff);
                if (h.normal.y > 0.0f) {
                    flags |= CollidedBelow;
                    ground = detail::faceNormalAt(h.part->world, h.point, h.normal);
                    groundHeight = h.point.y;
                }
            } else {
                p.y -= drop;
            }
        }
        return p;
    };

    // Steps are climbed only from the ground. A step is taken back when it comes down on an edge
    // higher than a step, or on a slope too steep to stand on.
    bool grounded = (collisionFlags_ & CollidedBelow) != 0;
    float lift = grounded && glm::length(across) > 1e-6f ? std::max(0.0f, stepOffset) : 0.0f;
    int flags;
    Vec3 ground;
    float groundHeight;
    Vec3 end = pass(lift, flags, ground, groundHeight);
    if (lift > 0.0f && (flags & CollidedBelow) && end.y > center.y + 1e-3f &&
        (groundHeight > feet + lift + 1e-3f || ground.y <= cosLimit))
        end = pass(0.0f, flags, ground, groundHeight);

    Vec3 delta = end - startCenter;
    if (glm::dot(delta, delta) > 0.0f) t.setPosition(startPosition + delta);
    impl.moverMoved(self);
    float dt = time().inFixedStep() ? time().fixedDeltaTime() : time().deltaTime();
    velocity_ = dt > 0.0f ? delta / dt : Vec3(0.0f);
    collisionFlags_ = flags;
    return flags;
}

}  // namespace platform
