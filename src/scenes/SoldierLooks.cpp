// What a soldier looks like.
#include "scenes/SoldierLooks.h"

#include "scenes/LookParts.h"

namespace scenes {

using namespace platform;

namespace {

const Vec4 kSkin{0.85f, 0.68f, 0.52f, 1.0f};
const Vec4 kBoots{0.12f, 0.1f, 0.09f, 1.0f};
const Vec4 kGoggles{0.08f, 0.09f, 0.1f, 1.0f};

}  // namespace

void dressSoldier(World& w, const SoldierFigure& f) {
    const Vec4 trousers = shade(f.uniform, 0.8f);
    const Vec4 vest = shade(f.uniform, 0.55f);
    if (f.legs) {  // the legs' box is 0.9 m high, centred at its middle: the hips at its top
        hideHitBox(*f.legs);
        for (bool left : {true, false}) {
            const float x = left ? -0.11f : 0.11f;
            GameObject& hip = lookJoint(w, *f.legs, left ? "LegL" : "LegR", {x, 0.45f, 0});
            lookPart(w, hip, "Thigh", Shape::Capsule, {0, -0.22f, 0}, {0.18f, 0.5f, 0.18f}, trousers);
            GameObject& knee = lookJoint(w, hip, left ? "KneeL" : "KneeR", {0, -0.43f, 0});
            // The shin has the thigh's proportions, so the two are drawn as one mesh.
            lookPart(w, knee, "Shin", Shape::Capsule, {0, -0.2f, 0}, {0.16f, 0.45f, 0.16f}, trousers);
            lookPart(w, knee, "Boot", Shape::Box, {0, -0.4f, 0.04f}, {0.15f, 0.12f, 0.26f}, kBoots);
        }
    }
    if (f.torso) {  // the torso's box is 0.7 m high
        hideHitBox(*f.torso);
        lookPart(w, *f.torso, "Shirt", Shape::Box, {0, 0.0f, 0}, {0.46f, 0.68f, 0.24f}, f.uniform);
        lookPart(w, *f.torso, "Vest", Shape::Box, {0, 0.05f, 0}, {0.5f, 0.46f, 0.3f}, vest);
        lookPart(w, *f.torso, "VestStripe", Shape::Box, {0, 0.12f, 0.155f}, {0.4f, 0.06f, 0.01f}, f.side);
        lookPart(w, *f.torso, "Belt", Shape::Box, {0, -0.3f, 0}, {0.48f, 0.07f, 0.27f}, kBoots);
        lookPart(w, *f.torso, "Shoulders", Shape::Capsule, {0, 0.28f, 0}, {0.16f, 0.6f, 0.16f}, f.uniform, {0, 0, 90});
        lookPart(w, *f.torso, "Armband", Shape::Cylinder, {-0.29f, 0.17f, 0}, {0.15f, 0.06f, 0.15f}, f.side);
    }
    if (f.head) {  // a 0.28 m ball
        hideHitBox(*f.head);
        lookPart(w, *f.head, "Face", Shape::Sphere, {0, 0, 0}, Vec3(0.25f), kSkin);
        lookPart(w, *f.head, "Helmet", Shape::Sphere, {0, 0.05f, -0.01f}, {0.3f, 0.22f, 0.31f}, f.uniform);
        lookPart(w, *f.head, "HelmetBand", Shape::Cylinder, {0, 0.04f, -0.01f}, {0.305f, 0.035f, 0.315f}, f.side);
        lookPart(w, *f.head, "Goggles", Shape::Box, {0, 0.0f, 0.11f}, {0.2f, 0.05f, 0.05f}, kGoggles);
        lookPart(w, *f.head, "Neck", Shape::Cylinder, {0, -0.15f, 0}, {0.11f, 0.1f, 0.11f}, kSkin);
    }
    if (f.gunArm) {  // arms reach from the shoulders to the gun and follow its aim
        lookPart(w, *f.gunArm, "ArmR", Shape::Capsule, {0.02f, -0.06f, 0.1f}, {0.13f, 0.42f, 0.13f}, f.uniform,
                 {80, 0, 0});
        lookPart(w, *f.gunArm, "HandR", Shape::Sphere, {0, -0.08f, 0.3f}, Vec3(0.09f), kSkin);
        lookPart(w, *f.gunArm, "ArmL", Shape::Capsule, {-0.2f, -0.08f, 0.22f}, {0.13f, 0.5f, 0.13f}, f.uniform,
              {80, -50, 0});
        lookPart(w, *f.gunArm, "HandL", Shape::Sphere, {-0.02f, -0.04f, 0.42f}, Vec3(0.09f), kSkin);
    }
}

}  // namespace scenes
