// What the droids look like.
#include "scenes/DroidLooks.h"

#include <cmath>

#include "scenes/LookParts.h"

namespace scenes {

using namespace platform;

namespace {

// Adds small coloured shapes to droid parts that the caller has already made, to give them their
// looks. Each function takes one part, such as a wheel or a turret head, and calls lookPart once
// per shape with its position, size, colour and, for a lying cylinder, its rotation. The functions
// share only these constants and kEnemyRed, keep no state and do not call one another, so they can
// be used in any order.
const Vec4 kSteel{0.62f, 0.66f, 0.7f, 1.0f};
const Vec4 kDark{0.16f, 0.17f, 0.19f, 1.0f};
const Vec4 kRubber{0.08f, 0.08f, 0.08f, 1.0f};
const Vec4 kGlow{1.0f, 0.3f, 0.12f, 1.0f};

// Cylinders lie along x ({0, 0, 90}) or along z ({90, 0, 0}) where they are not upright.
const Vec3 kAcross{0, 0, 90};
const Vec3 kAlong{90, 0, 0};

}  // namespace

void dressWheelerBody(World& w, GameObject& body) {
    lookPart(w, body, "Stripe", Shape::Box, {0, 0.08f, 0}, {0.82f, 0.1f, 1.02f}, kEnemyRed);
    lookPart(w, body, "Bumper", Shape::Box, {0, -0.26f, 0.52f}, {0.84f, 0.14f, 0.1f}, kDark);
    lookPart(w, body, "EyeFront", Shape::Box, {0, 0.2f, 0.51f}, {0.4f, 0.07f, 0.03f}, kGlow);
    lookPart(w, body, "Axle", Shape::Cylinder, {0, -0.5f, 0}, {0.12f, 1.0f, 0.12f}, kDark, kAcross);
}

// A cylinder's length is its y size, laid along x here. The widths grow from tyre 0.2 to hub 0.22,
// spoke 0.23 and cap 0.25, so each piece stands out from the one before instead of sharing a face
// with it. The flat spoke makes the turning visible, which round pieces alone would not.
void dressWheel(World& w, GameObject& wheel) {
    lookPart(w, wheel, "Tyre", Shape::Cylinder, {0, 0, 0}, {0.6f, 0.2f, 0.6f}, kRubber, kAcross);
    lookPart(w, wheel, "Hub", Shape::Cylinder, {0, 0, 0}, {0.3f, 0.22f, 0.3f}, kSteel, kAcross);
    lookPart(w, wheel, "Spoke", Shape::Box, {0, 0, 0}, {0.23f, 0.5f, 0.07f}, kSteel);
    lookPart(w, wheel, "HubCap", Shape::Cylinder, {0, 0, 0}, {0.12f, 0.25f, 0.12f}, kEnemyRed, kAcross);
}

void dressGatlingBarrel(World& w, GameObject& barrel) {
    lookPart(w, barrel, "Sleeve", Shape::Cylinder, {0, 0, -0.16f}, {0.15f, 0.1f, 0.15f}, kDark, kAlong);
    for (int i = 0; i < 3; ++i) {
        // A third of a full turn in radians, so the tubes sit at 0, 120 and 240 degrees. Tube 1
        // lands at about (-0.023, 0.039); centres are 0.078 apart, which leaves tubes 0.05 thick
        // clear of each other.
        const float a = 2.0943951f * static_cast<float>(i);
        lookPart(w, barrel, "Tube", Shape::Cylinder, {0.045f * std::cos(a), 0.045f * std::sin(a), 0},
                 {0.05f, 0.42f, 0.05f}, kDark, kAlong);
    }
}

void dressGunTurret(World& w, GameObject& turret) {
    lookPart(w, turret, "EyeTurret", Shape::Sphere, {0.13f, 0.05f, 0.24f}, Vec3(0.09f), kGlow);
    lookPart(w, turret, "TurretStripe", Shape::Box, {0, 0.13f, 0}, {0.3f, 0.02f, 0.4f}, kEnemyRed);
}

void dressHoverBall(World& w, GameObject& ball) {
    lookPart(w, ball, "Stripe", Shape::Cylinder, {0, 0, 0}, {0.72f, 0.08f, 0.72f}, kEnemyRed);
    lookPart(w, ball, "RotorHub", Shape::Cylinder, {0, 0.36f, 0}, {0.14f, 0.14f, 0.14f}, kDark);
    // A thin, wide disc stands for the spinning blades; at 0.42 it meets the top of the hub, which
    // ends at 0.43.
    lookPart(w, ball, "Rotor", Shape::Cylinder, {0, 0.42f, 0}, {1.2f, 0.03f, 1.2f}, kDark);
    lookPart(w, ball, "EyeLens", Shape::Sphere, {0, 0.03f, 0.29f}, Vec3(0.2f), kGlow);
    for (float x : {-0.4f, 0.4f}) lookPart(w, ball, "Fin", Shape::Box, {x, -0.05f, -0.1f}, {0.05f, 0.3f, 0.38f}, kDark);
}

void dressTurretPost(World& w, GameObject& post) {
    lookPart(w, post, "Base", Shape::Cylinder, {0, -0.52f, 0}, {1.25f, 0.16f, 1.25f}, kDark);
    lookPart(w, post, "Stripe", Shape::Cylinder, {0, 0.3f, 0}, {0.98f, 0.1f, 0.98f}, kEnemyRed);
    lookPart(w, post, "Collar", Shape::Cylinder, {0, 0.62f, 0}, {0.7f, 0.1f, 0.7f}, kDark);
    for (float x : {-0.44f, 0.44f})
        lookPart(w, post, "PlateSide", Shape::Box, {x, -0.05f, 0}, {0.06f, 0.6f, 0.4f}, kSteel);
}

void dressTurretHead(World& w, GameObject& head) {
    lookPart(w, head, "EyeLens", Shape::Sphere, {0, 0.07f, 0.34f}, Vec3(0.17f), kGlow);
    lookPart(w, head, "HeadStripe", Shape::Box, {0, 0.12f, 0}, {0.62f, 0.06f, 0.72f}, kEnemyRed);
}

void dressLaserMuzzle(World& w, GameObject& muzzle) {
    lookPart(w, muzzle, "LaserTube", Shape::Cylinder, {0, 0, -0.12f}, {0.12f, 0.5f, 0.12f}, kDark, kAlong);
    // Starts at 0.115, just inside the tube's end at 0.13, so no gap shows between them.
    lookPart(w, muzzle, "LaserTip", Shape::Cylinder, {0, 0, 0.14f}, {0.15f, 0.05f, 0.15f}, kGlow, kAlong);
}

}  // namespace scenes
