// What a robot looks like.
#include "scenes/RobotLooks.h"

#include "scenes/LookParts.h"

namespace scenes {

using namespace platform;

namespace {

const Vec4 kDark{0.16f, 0.17f, 0.19f, 1.0f};
const Vec4 kBlade{0.82f, 0.84f, 0.88f, 1.0f};
const Vec4 kGlow{1.0f, 0.35f, 0.1f, 1.0f};

// The chassis box is 1.2 m high, centred 0.9 m up: the hips sit 0.78 m above the ground.
void legs(World& w, GameObject& chassis, Vec4 metal) {
    lookPart(w, chassis, "Waist", Shape::Box, {0, -0.05f, 0}, {0.44f, 0.2f, 0.32f}, kDark);
    for (bool left : {true, false}) {
        GameObject& hip = lookJoint(w, chassis, left ? "LegL" : "LegR", {left ? -0.17f : 0.17f, -0.12f, 0});
        lookPart(w, hip, "StrutThigh", Shape::Box, {0, -0.18f, 0}, {0.16f, 0.38f, 0.19f}, metal);
        GameObject& knee = lookJoint(w, hip, left ? "KneeL" : "KneeR", {0, -0.38f, 0});
        lookPart(w, knee, "KneeJoint", Shape::Sphere, {0, 0, 0}, Vec3(0.15f), kDark);
        lookPart(w, knee, "StrutShin", Shape::Box, {0, -0.18f, 0.02f}, {0.14f, 0.34f, 0.16f}, metal);
        lookPart(w, knee, "Foot", Shape::Box, {0, -0.36f, 0.05f}, {0.22f, 0.08f, 0.34f}, kDark);
    }
}

void hull(World& w, GameObject& chassis, Vec4 metal) {
    lookPart(w, chassis, "Hull", Shape::Box, {0, 0.3f, 0}, {0.7f, 0.56f, 0.46f}, metal);
    lookPart(w, chassis, "PlateChest", Shape::Box, {0, 0.34f, 0.235f}, {0.46f, 0.3f, 0.04f}, shade(metal, 0.7f));
    lookPart(w, chassis, "Stripe", Shape::Box, {0, 0.1f, 0}, {0.72f, 0.08f, 0.48f}, kEnemyRed);
    lookPart(w, chassis, "LampCore", Shape::Sphere, {0, 0.34f, 0.26f}, Vec3(0.12f), kGlow);
}

// An arm hangs from a shoulder 1.35 m up, a little forward. The melee robot's arms end in blades and
// swing from their joints ("ShoulderL", "ShoulderR"); the shotgun robot's free arm stays at its side.
void arm(World& w, GameObject& chassis, bool left, bool blade, Vec4 metal) {
    const char* joint = !blade ? "Shoulder" : left ? "ShoulderL" : "ShoulderR";
    GameObject& shoulder = lookJoint(w, chassis, joint, {left ? -0.46f : 0.46f, 0.45f, 0}, {-15, 0, 0});
    lookPart(w, shoulder, "ShoulderPad", Shape::Box, {0, 0.04f, 0}, {0.22f, 0.2f, 0.28f}, kEnemyRed);
    lookPart(w, shoulder, "StrutArm", Shape::Box, {0, -0.24f, 0}, {0.12f, 0.42f, 0.12f}, metal);
    lookPart(w, shoulder, "Claw", Shape::Box, {0, -0.48f, 0.02f}, {0.17f, 0.12f, 0.17f}, kDark);
    if (blade) lookPart(w, shoulder, "Blade", Shape::Box, {0, -0.78f, 0.05f}, {0.03f, 0.6f, 0.12f}, kBlade);
}

// The shotgun robot's right arm is its gun, held forward from the shoulder and aimed as a soldier's is.
void gunArm(World& w, GameObject& chassis, Vec4 metal) {
    GameObject& gun = lookJoint(w, chassis, "GunArm", {0.46f, 0.45f, 0});
    lookPart(w, gun, "ShoulderPad", Shape::Box, {0, 0.04f, 0}, {0.22f, 0.2f, 0.28f}, kEnemyRed);
    lookPart(w, gun, "StrutArm", Shape::Box, {0, -0.06f, 0.18f}, {0.13f, 0.13f, 0.4f}, metal);
    lookPart(w, gun, "AmmoDrum", Shape::Cylinder, {0, -0.16f, 0.32f}, {0.24f, 0.18f, 0.24f}, kDark, {0, 0, 90});
    lookPart(w, gun, "Barrel", Shape::Cylinder, {0, -0.06f, 0.7f}, {0.15f, 0.7f, 0.15f}, kDark, {90, 0, 0});
    lookPart(w, gun, "BarrelTip", Shape::Cylinder, {0, -0.06f, 1.05f}, {0.18f, 0.05f, 0.18f}, kEnemyRed, {90, 0, 0});
}

// The head ball is 0.4 m across.
void sensorHead(World& w, GameObject& head, bool melee, Vec4 metal) {
    lookPart(w, head, "Neck", Shape::Cylinder, {0, -0.2f, 0}, {0.13f, 0.14f, 0.13f}, kDark);
    lookPart(w, head, "Antenna", Shape::Cylinder, {0.1f, 0.22f, -0.06f}, {0.025f, 0.26f, 0.025f}, kDark);
    if (melee) {
        lookPart(w, head, "PlateHead", Shape::Box, {0, 0, 0}, {0.32f, 0.26f, 0.3f}, metal);
        lookPart(w, head, "EyeVisor", Shape::Box, {0, 0.02f, 0.15f}, {0.26f, 0.06f, 0.04f}, kGlow);
    } else {
        lookPart(w, head, "PlateHead", Shape::Box, {0, -0.02f, 0}, {0.4f, 0.2f, 0.28f}, metal);
        for (float x : {-0.09f, 0.09f}) lookPart(w, head, "Eye", Shape::Sphere, {x, 0, 0.13f}, Vec3(0.08f), kGlow);
    }
    lookPart(w, head, "LampTip", Shape::Sphere, {0.1f, 0.36f, -0.06f}, Vec3(0.05f), kGlow);
}

}  // namespace

void dressRobot(World& w, const RobotFigure& f) {
    if (f.chassis) {
        hideHitBox(*f.chassis);
        legs(w, *f.chassis, f.metal);
        hull(w, *f.chassis, f.metal);
        arm(w, *f.chassis, true, f.melee, f.metal);
        if (f.melee)
            arm(w, *f.chassis, false, true, f.metal);
        else
            gunArm(w, *f.chassis, f.metal);
    }
    if (f.head) {
        hideHitBox(*f.head);
        sensorHead(w, *f.head, f.melee, f.metal);
    }
}

}  // namespace scenes
