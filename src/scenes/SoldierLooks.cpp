// What a soldier looks like.
#include "scenes/SoldierLooks.h"

#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"

namespace scenes {

using namespace platform;

namespace {

const Vec4 kSkin{0.85f, 0.68f, 0.52f, 1.0f};
const Vec4 kBoots{0.12f, 0.1f, 0.09f, 1.0f};
const Vec4 kGoggles{0.08f, 0.09f, 0.1f, 1.0f};

void piece(World& w, GameObject& parent, const char* name, Shape kind, Vec3 at, Vec3 size, Vec4 color,
           Vec3 euler = Vec3(0.0f)) {
    GameObject& o = w.createObject(name, &parent.transform());
    o.transform().setLocalPosition(at);
    if (euler != Vec3(0.0f)) o.transform().setLocalRotation(math::quatFromEuler(euler));
    auto& r = o.addComponent<ShapeRenderer>();
    r.shape = kind;
    r.size = size;
    r.color = color;
}

void hideHitBox(GameObject& o) {
    if (auto* r = o.getComponent<ShapeRenderer>()) r->setEnabled(false);
}

Vec4 shade(Vec4 c, float f) { return Vec4(Vec3(c) * f, c.w); }

}  // namespace

void dressSoldier(World& w, const SoldierFigure& f) {
    const Vec4 trousers = shade(f.uniform, 0.8f);
    const Vec4 vest = shade(f.uniform, 0.55f);
    if (f.legs) {  // the legs' box is 0.9 m high, centred at its middle
        hideHitBox(*f.legs);
        for (float x : {-0.11f, 0.11f}) {
            piece(w, *f.legs, x < 0 ? "LegL" : "LegR", Shape::Capsule, {x, 0.05f, 0}, {0.17f, 0.85f, 0.17f}, trousers);
            piece(w, *f.legs, "Boot", Shape::Box, {x, -0.4f, 0.04f}, {0.15f, 0.12f, 0.26f}, kBoots);
        }
    }
    if (f.torso) {  // the torso's box is 0.7 m high
        hideHitBox(*f.torso);
        piece(w, *f.torso, "Shirt", Shape::Box, {0, 0.0f, 0}, {0.46f, 0.68f, 0.24f}, f.uniform);
        piece(w, *f.torso, "Vest", Shape::Box, {0, 0.05f, 0}, {0.5f, 0.46f, 0.3f}, vest);
        piece(w, *f.torso, "VestStripe", Shape::Box, {0, 0.12f, 0.155f}, {0.4f, 0.06f, 0.01f}, f.side);
        piece(w, *f.torso, "Belt", Shape::Box, {0, -0.3f, 0}, {0.48f, 0.07f, 0.27f}, kBoots);
        piece(w, *f.torso, "Shoulders", Shape::Capsule, {0, 0.28f, 0}, {0.16f, 0.6f, 0.16f}, f.uniform, {0, 0, 90});
        piece(w, *f.torso, "Armband", Shape::Cylinder, {-0.29f, 0.17f, 0}, {0.15f, 0.06f, 0.15f}, f.side);
    }
    if (f.head) {  // a 0.28 m ball
        hideHitBox(*f.head);
        piece(w, *f.head, "Face", Shape::Sphere, {0, 0, 0}, Vec3(0.25f), kSkin);
        piece(w, *f.head, "Helmet", Shape::Sphere, {0, 0.05f, -0.01f}, {0.3f, 0.22f, 0.31f}, f.uniform);
        piece(w, *f.head, "HelmetBand", Shape::Cylinder, {0, 0.04f, -0.01f}, {0.305f, 0.035f, 0.315f}, f.side);
        piece(w, *f.head, "Goggles", Shape::Box, {0, 0.0f, 0.11f}, {0.2f, 0.05f, 0.05f}, kGoggles);
        piece(w, *f.head, "Neck", Shape::Cylinder, {0, -0.15f, 0}, {0.11f, 0.1f, 0.11f}, kSkin);
    }
    if (f.gunArm) {  // arms reach from the shoulders to the gun and follow its aim
        piece(w, *f.gunArm, "ArmR", Shape::Capsule, {0.02f, -0.06f, 0.1f}, {0.13f, 0.42f, 0.13f}, f.uniform,
              {80, 0, 0});
        piece(w, *f.gunArm, "HandR", Shape::Sphere, {0, -0.08f, 0.3f}, Vec3(0.09f), kSkin);
        piece(w, *f.gunArm, "ArmL", Shape::Capsule, {-0.2f, -0.08f, 0.22f}, {0.13f, 0.5f, 0.13f}, f.uniform,
              {80, -50, 0});
        piece(w, *f.gunArm, "HandL", Shape::Sphere, {-0.02f, -0.04f, 0.42f}, Vec3(0.09f), kSkin);
    }
}

}  // namespace scenes
