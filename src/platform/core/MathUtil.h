// Maths helpers the game leans on: rounding half to even, safe normalising, Euler angles,
// look rotation, move-towards, interpolation and Perlin noise.
#pragma once

#include "platform/core/Transform.h"

namespace platform::math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Rounds to the nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
int roundToInt(float v);
float round(float v);

float clamp(float v, float lo, float hi);
float clamp01(float v);
float lerp(float a, float b, float t);           // t clamped to [0, 1]
float inverseLerp(float a, float b, float v);    // clamped to [0, 1]
float moveTowards(float current, float target, float maxDelta);
float deltaAngle(float current, float target);   // shortest signed difference in degrees
float moveTowardsAngle(float current, float target, float maxDelta);
float lerpAngle(float a, float b, float t);
float repeat(float t, float length);
float pingPong(float t, float length);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
bool approximately(float a, float b);

// Normalising a zero (or nearly zero) vector gives zero, never NaN.
Vec3 normalized(Vec3 v);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 lerp(Vec3 a, Vec3 b, float t);
Vec3 clampMagnitude(Vec3 v, float maxLength);
float angle(Vec3 from, Vec3 to);                 // unsigned, degrees
Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal);

// Euler angles in degrees, applied z, then x, then y.
Quat quatFromEuler(Vec3 degrees);
Vec3 eulerFromQuat(Quat q);                      // each angle in [0, 360)
Quat angleAxis(float degrees, Vec3 axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
Quat slerp(Quat a, Quat b, float t);             // t clamped to [0, 1]
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
float angle(Quat a, Quat b);

// Classic 2D Perlin noise in [0, 1].
float perlinNoise(float x, float y);

}  // namespace platform::math
