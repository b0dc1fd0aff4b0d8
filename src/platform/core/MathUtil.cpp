// Maths helpers.
#include "platform/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace platform::math {

// Works on floats, vectors and quaternions without keeping state; angles come and go in degrees
// and become radians only around trigonometric calls. The angle helpers build on one another:
// repeat wraps a value, deltaAngle uses it to find the short way round, and moveTowardsAngle and
// lerpAngle step along that difference. quatFromEuler and eulerFromQuat assume the same axis order
// and must change together. smoothDamp carries its progress from call to call in the velocity that
// its caller holds.
int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// nearbyint follows the current floating-point rounding mode; the default mode is what sends
// halves to even.
float round(float v) { return std::nearbyint(v); }

// If lo is greater than hi, lo wins, because max is applied last.
float clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
// Equal ends would divide by zero, so they give 0. Descending ends work too: a = 20, b = 10, v =
// 15 gives 0.5.
float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }

float moveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target within the last step prevents overshoot and jitter around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor rounds down, so negative input wraps upwards: t = -30 with length 360 gives 330. The
    // clamp catches rounding that would leave the result just outside the range.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    // One full cycle is there and back, twice the length. With length 3, t = 4 stays 4 and gives 3
    // - |4 - 3| = 2, on the way back.
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    // The result lies above -180 and up to 180: from 10 to 350 the wrapped difference is 340,
    // which becomes -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // Steps towards current + d rather than target, so the short way is taken across 0. From 350
    // to 10 with a step of 5 the goal is 370 and the result 355; results are not wrapped to [0,
    // 360).
    return moveTowards(current, current + d, maxDelta);
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

// Follows a critically damped spring towards the target. The caller must keep velocity between
// calls and pass it back unchanged.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of exp(-x), the decay over this time step.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by shortening the distance to cover: from 0 to 10 with maxSpeed 2 and
    // smoothTime 1, change goes from -10 to -2 and the working target becomes 2.
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the real target, or started on it: the result snaps there and the
    // velocity drops to 0. It compares with original because target may have been moved closer
    // above.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = deltaTime > 0.0f ? (out - original) / deltaTime : 0.0f;
    }
    return out;
}

bool approximately(float a, float b) {
    // The tolerance grows with the larger value but never falls below 8e-6, so numbers near zero
    // can still match; around 1000 it is about 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}

Vec3 normalized(Vec3 v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0.0f);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // The zero test matters when maxDistance is negative: the first test then fails even for equal
    // points, and the division would give NaN.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }

Vec3 clampMagnitude(Vec3 v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength && len > 0.0f ? v / len * maxLength : v;
}

float angle(Vec3 from, Vec3 to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1 or -1, where acos returns NaN.
    return std::acos(clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

Vec3 projectOnPlane(Vec3 v, Vec3 n) {
    float sq = glm::dot(n, n);
    // Dividing by the squared length means n need not be a unit vector: v = (1, 2, 3) with n = (0,
    // 2, 0) gives (1, 0, 3). A nearly zero n leaves v as it is.
    return sq < 1e-12f ? v : v - n * (glm::dot(v, n) / sq);
}

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDeg2Rad, normalized(axis));
}

Quat quatFromEuler(Vec3 d) {
    return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

static float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // Adding 360 to a tiny negative number can round to exactly 360, which must become 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 eulerFromQuat(Quat q) {
    // Rotation matrix of y * x * z; read the angles back out of it.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]
    float sinX = -m[2][1];
    // Rounding may leave the sine just outside the range asin accepts.
    sinX = clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Near x = 90 or -90 degrees the y and z turns share an axis and cannot be told apart, so the
    // other branch puts the whole turn into y. Since asin yields only -90 to 90, larger x angles
    // return as an equal rotation: (100, 0, 0) comes back as (80, 180, 180).
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = normalized(forward);
    if (glm::dot(f, f) == 0.0f) return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(up, f);
    // A zero `up` also ends here, since its cross product is zero as well.
    if (glm::dot(r, r) < 1e-10f) {
        // Looking straight along `up`: pick any right vector.
        r = glm::cross(std::fabs(f.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1), f);
        // Crossing with f again keeps r perpendicular to f: looking along (0, 1, 0), the first
        // cross gives (0, 0, 1) and this one (1, 0, 0).
        r = glm::cross(f, r);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    // The columns are where the x, y and z axes end up; right, up, forward must keep this order to
    // form a rotation and not a mirror image.
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

float angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // The dot product is the cosine of half the angle, hence the doubling. Angles under about 0.16
    // degrees count as 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(std::min(d, 1.0f)) * 2.0f * kRad2Deg;
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    float total = angle(from, to);
    // Returns the exact goal and avoids dividing by zero.
    if (total == 0.0f) return to;
    return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

namespace {
const int kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps the index into the 256 entries, negative ones included (-1 becomes 255), so the
// noise repeats every 256 units.
int perm(int i) { return kPerm[i & 255]; }
// Has zero slope at 0 and 1, which hides the seams between cells.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float grad(int hash, float x, float y) {
    // The low three bits choose one of eight gradients: 0 gives x + 2y, 5 gives 2x - y.
    int h = hash & 7;
    float u = h < 4 ? x : y;
    float v = h < 4 ? y : x;
    return ((h & 1) ? -u : u) + ((h & 2) ? -2.0f * v : 2.0f * v);
}
}  // namespace

float perlinNoise(float x, float y) {
    int xi = static_cast<int>(std::floor(x));
    int yi = static_cast<int>(std::floor(y));
    float xf = x - static_cast<float>(xi);
    float yf = y - static_cast<float>(yi);
    float u = fade(xf), v = fade(yf);
    // Hashes the cell's four corners; the first letter stands for the x side, the second for the y
    // side.
    int aa = perm(perm(xi) + yi), ab = perm(perm(xi) + yi + 1);
    int ba = perm(perm(xi + 1) + yi), bb = perm(perm(xi + 1) + yi + 1);
    float x1 = grad(aa, xf, yf) + u * (grad(ba, xf - 1, yf) - grad(aa, xf, yf));
    float x2 = grad(ab, xf, yf - 1) + u * (grad(bb, xf - 1, yf - 1) - grad(ab, xf, yf - 1));
    float n = x1 + v * (x2 - x1);  // roughly in [-2, 2]
    // At whole-number coordinates all offsets that count are zero, so the result there is exactly
    // 0.5.
    return clamp01(n * 0.25f + 0.5f);
}

}  // namespace platform::math
