// What a shape is made of.
#include "frontend/SurfaceMaterial.h"

#include <array>
#include <cstdint>

namespace frontend {

namespace {

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

uint32_t nameHash(std::string_view s) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and builds
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // Stir the bits, so names that differ only in their last digit still land far apart.
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

// Shipping-container paints: the yard reads as a yard, not as one blue block.
constexpr std::array<platform::Vec4, 5> kContainerPaints{{
    {0.20f, 0.36f, 0.58f, 1.0f},  // blue
    {0.62f, 0.20f, 0.16f, 1.0f},  // rust red
    {0.22f, 0.46f, 0.30f, 1.0f},  // green
    {0.78f, 0.55f, 0.16f, 1.0f},  // ochre
    {0.55f, 0.56f, 0.58f, 1.0f},  // grey
}};

}  // namespace

SurfaceLook surfaceOf(std::string_view name, platform::Vec4 color) {
    SurfaceLook look;
    look.color = color;
    const uint32_t h = nameHash(name);
    look.seed = static_cast<float>(h % 1024u) / 1024.0f;
    if (color.w < 0.999f) {
        look.surface = Surface::Glass;
    } else if (startsWith(name, "Ground") || startsWith(name, "Road")) {
        look.surface = Surface::Ground;
    } else if (startsWith(name, "Wall") || startsWith(name, "Dock") || startsWith(name, "Floor") ||
               startsWith(name, "Step") || startsWith(name, "Pillar")) {
        look.surface = Surface::Concrete;
    } else if (startsWith(name, "Warehouse") || startsWith(name, "Office") || startsWith(name, "Shed") ||
               startsWith(name, "Hangar")) {
        look.surface = Surface::Siding;
    } else if (startsWith(name, "Container")) {
        look.surface = Surface::Container;
        look.color = kContainerPaints[(h >> 8) % kContainerPaints.size()];
    } else if (startsWith(name, "Crate") || startsWith(name, "Box") || startsWith(name, "Plank") ||
               startsWith(name, "Ladder")) {
        look.surface = Surface::Wood;
    } else if (name == "Body" || name == "Torso" || name == "Vest" || name == "Legs" || startsWith(name, "Leg") ||
               startsWith(name, "Arm") || name == "Pelvis" || name == "Spine" || name == "Thigh" || name == "Shin") {
        look.surface = Surface::Cloth;
    } else if (startsWith(name, "Hull") || startsWith(name, "Plate") || startsWith(name, "Strut") ||
               startsWith(name, "Blade") || startsWith(name, "Turret")) {
        look.surface = Surface::Metal;
    } else if (startsWith(name, "Eye") || startsWith(name, "Lamp") || startsWith(name, "LaserTip")) {
        look.surface = Surface::Lamp;
    }
    return look;
}

}  // namespace frontend
