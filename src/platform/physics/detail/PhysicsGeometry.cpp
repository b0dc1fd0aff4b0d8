// Exact geometry of the collider shapes: placing them in the world, their bounds, nearest points,
// ray entry and sphere contact. The queries test shapes with these, not with the backend's margins.
#include <algorithm>
#include <cmath>

#include "platform/physics/detail/PhysicsBackend.h"

namespace platform::detail {

namespace {

// Builds a world-space box, sphere or capsule from a collider's description and transform, and
// answers geometric questions about it without touching the backend. computeWorldShape fills the
// fields that belong to the shape's kind, and the other functions switch on that kind and read
// only those. Its minimum sizes and its orthonormal axes are what the later divisions and
// transposed rotations rely on. Ray directions must have unit length, and a ray that starts inside
// a shape does not hit it.
constexpr float kMinSize = 1e-4f;

float maxOf(Vec3 v) { return std::max(v.x, std::max(v.y, v.z)); }

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment of almost no length, such as that of a capsule that is really a sphere, would
    // divide by zero.
    if (len2 <= 1e-12f) return a;
    // The clamp keeps the result between the ends. For a segment from x = 0 to x = 4, a point at x
    // = 6 gives 24 / 16 = 1.5, clamped to 1, which is the end b.
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Entry of a ray into a sphere; the origin is known to be outside.
bool raySphere(Vec3 c, float r, Vec3 o, Vec3 d, float& t) {
    // Solves t*t + 2*b*t + cc = 0, which holds only for a unit d. From z = -5 along +z towards a
    // unit sphere at the origin, b = -5, cc = 24 and disc = 1, so t = 4.
    Vec3 m = o - c;
    float b = glm::dot(m, d);
    float cc = glm::dot(m, m) - r * r;
    // Outside and heading away: the line may still cross the sphere, but behind the origin.
    if (cc > 0.0f && b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // The smaller root is the entry. Rounding can make it slightly negative for an origin on the
    // surface, which counts as 0.
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

}  // namespace

// Takes the largest stamp from the transform up to the root, so a newer, larger stamp on a parent
// shows even when the child's own has not changed.
uint64_t hierarchyStamp(const Transform& t) {
    uint64_t s = t.changeStamp();
    for (const Transform* p = t.parent(); p; p = p->parent()) s = std::max(s, p->changeStamp());
    return s;
}

WorldShape computeWorldShape(const ShapeDesc& desc, const Transform& transform) {
    WorldShape w;
    w.kind = desc.kind;
    // Mirrored objects have negative scale; the sizes below need its magnitude.
    Vec3 scale = glm::abs(transform.lossyScale());
    w.center = transform.transformPoint(desc.center);
    // An upright shape ignores the transform's rotation and stays aligned with the world axes,
    // though its centre still follows the transform.
    w.rotation = desc.upright ? Quat(1.0f, 0.0f, 0.0f, 0.0f) : transform.rotation();
    w.axes = glm::mat3_cast(w.rotation);
    switch (desc.kind) {
        case ShapeKind::Box:
            // Flat boxes keep a little thickness: size (2, 0, 4) at scale 1 gives half extents (1,
            // 0.0001, 2).
            w.half = glm::max(glm::abs(desc.size) * scale * 0.5f, Vec3(kMinSize));
            break;
        case ShapeKind::Sphere:
            // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 3,
            // 2) becomes 1.5.
            w.radius = std::max(std::abs(desc.radius) * maxOf(scale), kMinSize);
            break;
        case ShapeKind::Capsule: {
            int ax = std::clamp(desc.axis, 0, 2);
            w.axis = ax;
            // The larger scale of the two axes across the capsule. For axis 1 these are z and x.
            float across = std::max(scale[(ax + 1) % 3], scale[(ax + 2) % 3]);
            w.radius = std::max(std::abs(desc.radius) * across, kMinSize);
            // The height includes both caps and cannot be less than the diameter. At scale 1 with
            // radius 0.5, height 2 gives a half segment of 0.5, while height 0.6 gives 0, a
            // sphere.
            float halfLength = std::max(std::abs(desc.height) * scale[ax] * 0.5f, w.radius);
            w.halfSegment = halfLength - w.radius;
            Vec3 dir = w.axes[ax];
            w.a = w.center - dir * w.halfSegment;
            w.b = w.center + dir * w.halfSegment;
            break;
        }
    }
    return w;
}

// Compares dimensions only; shapes that differ just in position or rotation count as the same
// size.
bool sameSize(const WorldShape& x, const WorldShape& y) {
    if (x.kind != y.kind) return false;
    constexpr float e = 1e-5f;
    switch (x.kind) {
        case ShapeKind::Box: return glm::all(glm::lessThan(glm::abs(x.half - y.half), Vec3(e)));
        case ShapeKind::Sphere: return std::abs(x.radius - y.radius) < e;
        case ShapeKind::Capsule:
            return x.axis == y.axis && std::abs(x.radius - y.radius) < e &&
                   std::abs(x.halfSegment - y.halfSegment) < e;
    }
    return false;
}

float shapeVolume(const WorldShape& s) {
    constexpr float kPi = 3.14159265f;
    switch (s.kind) {
        case ShapeKind::Box: return 8.0f * s.half.x * s.half.y * s.half.z;
        case ShapeKind::Sphere: return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
        case ShapeKind::Capsule:
            // A cylinder of length 2 * halfSegment plus two half spheres; with halfSegment 0 it
            // comes down to the sphere formula.
            return kPi * s.radius * s.radius * (2.0f * s.halfSegment + 4.0f / 3.0f * s.radius);
    }
    return 0.0f;
}

Bounds shapeBounds(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Box: {
            // Each axis adds its reach along x, y and z. A cube of half extent 1 turned 45 degrees
            // about y reaches 0.707 + 0.707 = 1.414 along x and z.
            Vec3 e = glm::abs(s.axes[0]) * s.half.x + glm::abs(s.axes[1]) * s.half.y +
                     glm::abs(s.axes[2]) * s.half.z;
            return {s.center, e};
        }
        case ShapeKind::Sphere: return {s.center, Vec3(s.radius)};
        case ShapeKind::Capsule:
            return Bounds::fromMinMax(glm::min(s.a, s.b) - Vec3(s.radius), glm::max(s.a, s.b) + Vec3(s.radius));
    }
    return {};
}

// A point inside the shape is returned unchanged, so its distance to the shape is zero.
// sphereTouchesShape relies on this.
Vec3 closestPointOnShape(const WorldShape& s, Vec3 p) {
    switch (s.kind) {
        case ShapeKind::Box: {
            // The axes are orthonormal, so the transpose is the inverse rotation and takes the
            // point into the box's frame.
            Vec3 local = glm::transpose(s.axes) * (p - s.center);
            return s.center + s.axes * glm::clamp(local, -s.half, s.half);
        }
        case ShapeKind::Sphere: {
            Vec3 d = p - s.center;
            float len = glm::length(d);
            // Returning early also avoids dividing by zero when p is exactly the centre.
            return len <= s.radius ? p : s.center + d * (s.radius / len);
        }
        case ShapeKind::Capsule: {
            Vec3 q = closestOnSegment(s.a, s.b, p);
            Vec3 d = p - q;
            float len = glm::length(d);
            return len <= s.radius ? p : q + d * (s.radius / len);
        }
    }
    return p;
}

bool sphereTouchesShape(const WorldShape& s, Vec3 center, float radius) {
    Vec3 d = closestPointOnShape(s, center) - center;
    // Exact touching counts, and a sphere centred inside the shape touches it even with radius 0.
    return glm::dot(d, d) <= radius * radius;
}

Vec3 faceNormalAt(const WorldShape& s, Vec3 point, Vec3 fallback) {
    if (s.kind != ShapeKind::Box) return fallback;
    Vec3 local = glm::transpose(s.axes) * (point - s.center);
    constexpr float kOnFace = 0.05f;  // the backend rounds box edges by its margin
    Vec3 best = fallback;
    bool found = false;
    for (int i = 0; i < 3; ++i)
        for (float sign : {-1.0f, 1.0f}) {
            if (std::abs(local[i] - sign * s.half[i]) > kOnFace) continue;
            Vec3 n = s.axes[i] * sign;
            // Near an edge several faces match, and the one facing most upwards wins. For an
            // unrotated box of half extent 1, local point (0.98, 0.97, 0) matches both +x and +y,
            // and the result is +y.
            if (!found || n.y > best.y) best = n;
            found = true;
        }
    return best;
}

// `distance` and `normal` are written only when the result is true.
bool rayHitsShape(const WorldShape& s, Vec3 o, Vec3 d, float maxDistance, float& distance, Vec3& normal) {
    switch (s.kind) {
        case ShapeKind::Box: {
            // Slabs in the box's own frame.
            glm::mat3 inv = glm::transpose(s.axes);
            Vec3 lo = inv * (o - s.center);
            Vec3 ld = inv * d;
            // tNear is the latest entry into a slab and tFar the earliest exit. For half extent 1,
            // a ray from x = -5 along +x enters at 4 and leaves at 6, giving distance 4 and normal
            // -x.
            float tNear = -std::numeric_limits<float>::infinity();
            float tFar = std::numeric_limits<float>::infinity();
            int nearAxis = -1;
            float nearSign = 0.0f;
            for (int i = 0; i < 3; ++i) {
                if (std::abs(ld[i]) < 1e-12f) {
                    // A ray parallel to this pair of faces never crosses them: it misses if it
                    // runs outside them, otherwise this axis sets no limit.
                    if (lo[i] < -s.half[i] || lo[i] > s.half[i]) return false;
                    continue;
                }
                float inv_d = 1.0f / ld[i];
                float t1 = (-s.half[i] - lo[i]) * inv_d;
                float t2 = (s.half[i] - lo[i]) * inv_d;
                float sign = -1.0f;  // entering through the -half face
                // Travelling towards the negative side, the ray meets the +half face first.
                if (t1 > t2) {
                    std::swap(t1, t2);
                    sign = 1.0f;
                }
                if (t1 > tNear) {
                    tNear = t1;
                    nearAxis = i;
                    nearSign = sign;
                }
                tFar = std::min(tFar, t2);
                if (tNear > tFar) return false;
            }
            if (nearAxis < 0 || tNear < 0.0f || tNear > maxDistance) return false;  // inside or behind
            distance = tNear;
            normal = s.axes[nearAxis] * nearSign;
            return true;
        }
        case ShapeKind::Sphere: {
            Vec3 m = o - s.center;
            if (glm::dot(m, m) < s.radius * s.radius) return false;
            float t;
            if (!raySphere(s.center, s.radius, o, d, t) || t > maxDistance) return false;
            distance = t;
            normal = glm::normalize(o + d * t - s.center);
            return true;
        }
        case ShapeKind::Capsule: {
            Vec3 q0 = closestOnSegment(s.a, s.b, o);
            if (glm::dot(o - q0, o - q0) < s.radius * s.radius) return false;
            float best = std::numeric_limits<float>::infinity();
            Vec3 ab = s.b - s.a;
            float abab = glm::dot(ab, ab);
            if (abab > 1e-12f) {
                // The side: the infinite cylinder, kept where it lies between the caps.
                Vec3 ao = o - s.a;
                // The quadratic for the cylinder is multiplied through by abab, so the axis need
                // not be normalised.
                float abd = glm::dot(ab, d);
                float abao = glm::dot(ab, ao);
                float qa = abab - abd * abd;
                float qb = abab * glm::dot(d, ao) - abao * abd;
                float qc = abab * glm::dot(ao, ao) - abao * abao - s.radius * s.radius * abab;
                float h = qb * qb - qa * qc;
                // qa near zero means the ray runs along the axis; it can then enter only through a
                // cap.
                if (qa > 1e-12f && h >= 0.0f) {
                    float t = (-qb - std::sqrt(h)) / qa;
                    // Position of the hit along the axis, scaled by abab, so 0 is the end a and
                    // abab is the end b.
                    float y = abao + t * abd;
                    if (t >= 0.0f && y > 0.0f && y < abab) best = t;
                }
            }
            float t;
            // The caps are tested as whole spheres. The halves inside the cylinder do no harm,
            // because the earliest entry into any of the three pieces is the entry into the
            // capsule.
            if (raySphere(s.a, s.radius, o, d, t)) best = std::min(best, t);
            if (raySphere(s.b, s.radius, o, d, t)) best = std::min(best, t);
            // `best` is still infinite when nothing was hit, which a finite maxDistance rejects.
            if (!(best <= maxDistance)) return false;
            distance = best;
            Vec3 p = o + d * best;
            normal = glm::normalize(p - closestOnSegment(s.a, s.b, p));
            return true;
        }
    }
    return false;
}

}  // namespace platform::detail
