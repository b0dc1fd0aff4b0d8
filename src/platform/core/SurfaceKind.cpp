// What a shape is made of.
#include "platform/core/SurfaceKind.h"

namespace platform {

namespace {

// Picks a surface kind by testing alpha first, then the object's name against fixed,
// case-sensitive words, and falls back to Plain. A name shorter than the prefix simply fails to
// match, because substr clips to the end.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

SurfaceKind surfaceKindOf(std::string_view name, float alpha) {
    // Comes first so that transparency beats the name: "Wall_03" is Glass at alpha 0.5 and
    // Concrete at alpha 1. An alpha of 0.9995 still counts as opaque.
    if (alpha < 0.999f) return SurfaceKind::Glass;
    if (startsWith(name, "Ground") || startsWith(name, "Road")) return SurfaceKind::Ground;
    if (startsWith(name, "Wall") || startsWith(name, "Dock") || startsWith(name, "Floor") ||
        startsWith(name, "Step") || startsWith(name, "Pillar"))
        return SurfaceKind::Concrete;
    if (startsWith(name, "Warehouse") || startsWith(name, "Office") || startsWith(name, "Shed") ||
        startsWith(name, "Hangar"))
        return SurfaceKind::Siding;
    if (startsWith(name, "Container")) return SurfaceKind::Container;
    if (startsWith(name, "Crate") || startsWith(name, "Box") || startsWith(name, "Plank") || startsWith(name, "Ladder"))
        return SurfaceKind::Wood;
    // Leg and Arm match as prefixes, the other words only whole: "Leg_L" is Cloth, but "Torso2"
    // falls through to Plain.
    if (name == "Body" || name == "Torso" || name == "Vest" || name == "Legs" || startsWith(name, "Leg") ||
        startsWith(name, "Arm") || name == "Pelvis" || name == "Spine" || name == "Thigh" || name == "Shin")
        return SurfaceKind::Cloth;
    if (startsWith(name, "Hull") || startsWith(name, "Plate") || startsWith(name, "Strut") ||
        startsWith(name, "Blade") || startsWith(name, "Turret"))
        return SurfaceKind::Metal;
    if (startsWith(name, "Eye") || startsWith(name, "Lamp") || startsWith(name, "LaserTip")) return SurfaceKind::Lamp;
    return SurfaceKind::Plain;
}

}  // namespace platform
