// An axis-aligned box in world space: the space a collider takes up, for quick tests and placement.
#pragma once

#include <glm/common.hpp>

#include "platform/core/Transform.h"

namespace platform {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size on each axis

    static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }

    bool contains(Vec3 p) const {
        Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool intersects(const Bounds& o) const {
        Vec3 d = glm::abs(o.center - center);
        Vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    void encapsulate(Vec3 p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void encapsulate(const Bounds& o) { *this = fromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max())); }
    Vec3 closestPoint(Vec3 p) const { return glm::clamp(p, min(), max()); }
};

}  // namespace platform
