// What a weapon looks like in the player's hands.
#include "scenes/WeaponLooks.h"

#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"

namespace scenes {

using namespace platform;

namespace {

// Held a little smaller than the table's size so the gun sits in the lower right, not across it.
constexpr float kHeldScale = 0.62f;
// These three colours are the same on every weapon; the other parts take the weapon's own colour
// from the table.
const Vec4 kMetal{0.16f, 0.16f, 0.18f, 1.0f};
const Vec4 kGrip{0.1f, 0.1f, 0.1f, 1.0f};
const Vec4 kGlass{0.3f, 0.55f, 0.7f, 1.0f};

// Adds parts as children of one root, with positions local to it, so the root's scale and offset
// apply to all of them. It keeps references to the world and the root and must not outlive them.
class Builder {
public:
    Builder(World& w, GameObject& root, float length) : w_(w), root_(root), length_(length) {}

    // A box centred at `at` (metres, z forward from the middle of the gun).
    void box(const char* name, Vec3 at, Vec3 size, Vec4 color) { part(name, Shape::Box, at, size, color, 0.0f); }
    // A cylinder lying along the gun.
    void tube(const char* name, Vec3 at, float diameter, float length, Vec4 color) {
        // The cylinder's length is its y size, so a pitch of 90 degrees lays it along z, the gun's
        // forward axis.
        part(name, Shape::Cylinder, at, Vec3(diameter, length, diameter), color, 90.0f);
    }
    float length() const { return length_; }

private:
    void part(const char* name, Shape kind, Vec3 at, Vec3 size, Vec4 color, float pitch) {
        GameObject& o = w_.createObject(name, &root_.transform());
        o.transform().setLocalPosition(at);
        if (pitch != 0.0f) o.transform().setLocalRotation(math::quatFromEuler(Vec3(pitch, 0.0f, 0.0f)));
        auto& r = o.addComponent<ShapeRenderer>();
        r.shape = kind;
        r.size = size;
        r.color = color;
        r.castShadows = false;
    }
    World& w_;
    GameObject& root_;
    float length_;
};

// Parts are fractions of the table size and overlap so that no gap shows: the slide's underside is
// at 0.05 of the height and the frame's top at 0.08. The barrel is centred on the slide's front
// end, so half of its 0.03 length sticks out before scaling.
void pistol(Builder& b, Vec3 s, Vec4 c) {
    const float l = b.length();
    b.box("Slide", {0, s.y * 0.25f, 0}, {s.x, s.y * 0.4f, l}, c);
    b.box("Frame", {0, -s.y * 0.02f, -l * 0.05f}, {s.x * 0.9f, s.y * 0.2f, l * 0.8f}, kMetal);
    b.box("Grip", {0, -s.y * 0.45f, -l * 0.32f}, {s.x * 0.85f, s.y * 0.7f, l * 0.3f}, kGrip);
    b.tube("Barrel", {0, s.y * 0.25f, l * 0.5f}, s.x * 0.5f, 0.03f, kMetal);
}

// Serves every category without a shape of its own. Along the length, the stock spans -0.51 to
// -0.29, the receiver -0.29 to 0.13 and the barrel 0.09 to 0.51, so they join without gaps;
// changing one length means moving its neighbour.
void longGun(Builder& b, Vec3 s, Vec4 c, const WeaponEntry& e) {
    const float l = b.length();
    const bool shotgun = e.category == WeaponCategory::Shotgun;
    const bool sniper = e.category == WeaponCategory::Sniper;
    b.box("Receiver", {0, 0, -l * 0.08f}, {s.x, s.y * 0.55f, l * 0.42f}, c);
    b.tube("Barrel", {0, s.y * 0.08f, l * 0.3f}, s.x * (shotgun ? 0.55f : 0.4f), l * 0.42f, kMetal);
    b.box("Stock", {0, -s.y * 0.12f, -l * 0.4f}, {s.x * 0.8f, s.y * 0.5f, l * 0.22f}, c * 0.85f);
    b.box("Grip", {0, -s.y * 0.42f, -l * 0.2f}, {s.x * 0.8f, s.y * 0.45f, l * 0.08f}, kGrip);
    // The pump takes the place of both the magazine and the handguard.
    if (shotgun) {
        b.tube("Pump", {0, -s.y * 0.18f, l * 0.22f}, s.x * 0.7f, l * 0.22f, c * 0.8f);
    } else {
        b.box("Magazine", {0, -s.y * 0.45f, l * 0.02f}, {s.x * 0.6f, s.y * 0.6f, l * 0.09f}, kMetal);
        b.box("Handguard", {0, 0, l * 0.2f}, {s.x * 0.9f, s.y * 0.4f, l * 0.2f}, c * 0.9f);
    }
    if (sniper) {
        b.tube("Scope", {0, s.y * 0.5f, -l * 0.05f}, s.x * 0.7f, l * 0.3f, kGrip);
        // The scope spans -0.2 to 0.1 of the length, so the lens sits exactly on its front end. It
        // is slightly wider than the scope, 0.75 against 0.7, so it is not hidden inside the tube.
        b.tube("ScopeLens", {0, s.y * 0.5f, l * 0.1f}, s.x * 0.75f, 0.01f, kGlass);
    } else {
        b.box("Sight", {0, s.y * 0.35f, -l * 0.1f}, {s.x * 0.35f, s.y * 0.15f, l * 0.06f}, kMetal);
    }
}

void launcher(Builder& b, Vec3 s, Vec4 c) {
    const float l = b.length();
    b.tube("Tube", {0, 0, 0}, s.x, l, c);
    b.box("Grip", {0, -s.y * 0.5f, -l * 0.1f}, {s.x * 0.3f, s.y * 0.5f, l * 0.08f}, kGrip);
    // The tube's side is at 0.5 of the width and the sight spans 0.475 to 0.625, so it touches the
    // tube from the side.
    b.box("Sight", {-s.x * 0.55f, s.y * 0.3f, l * 0.05f}, {s.x * 0.15f, s.y * 0.25f, l * 0.1f}, kMetal);
}

}  // namespace

GameObject& buildWeaponLook(World& w, GameObject& weapon, const WeaponEntry& e) {
    const Vec3 s = e.model.size;
    GameObject& root = w.createObject("Look", &weapon.transform());
    // Scaling about the middle would pull the muzzle back, so the root moves forward by what the
    // front half loses. For a length of 1, the half is 0.31 after scaling and the shift is 0.19,
    // which puts the front at 0.5 again.
    root.transform().setLocalPosition(Vec3(0.0f, 0.0f, s.z * 0.5f * (1.0f - kHeldScale)));
    root.transform().setLocalScale(Vec3(kHeldScale));
    Builder b(w, root, s.z);
    switch (e.category) {
        case WeaponCategory::Pistol: pistol(b, s, e.model.color); break;
        case WeaponCategory::RPG: launcher(b, s, e.model.color); break;
        case WeaponCategory::Equipment: b.box("Device", {0, 0, 0}, s, e.model.color); break;
        default: longGun(b, s, e.model.color, e); break;
    }
    return root;
}

const char* weaponPictureLook(const WeaponEntry& e) {
    // Tested before the category, because the switch below would otherwise give these two kinds
    // the word of their category.
    if (e.kind == WeaponKind::machinegun || e.kind == WeaponKind::minigun) return "machinegun";
    switch (e.category) {
        case WeaponCategory::Pistol: return "pistol";
        case WeaponCategory::Rifle: return "rifle";
        case WeaponCategory::SMG: return "smg";
        case WeaponCategory::Shotgun: return "shotgun";
        case WeaponCategory::Sniper: return "sniper";
        case WeaponCategory::RPG: return "launcher";
        case WeaponCategory::Equipment: return "equipment";
    }
    // Reached only by a category value that the switch does not name.
    return "rifle";
}

}  // namespace scenes
