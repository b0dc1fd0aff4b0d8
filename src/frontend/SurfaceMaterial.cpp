// What a shape is made of.
#include "frontend/SurfaceMaterial.h"

#include <array>
#include <cstdint>

namespace frontend {

namespace {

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
    look.surface = platform::surfaceKindOf(name, color.w);
    if (look.surface == Surface::Container) look.color = kContainerPaints[(h >> 8) % kContainerPaints.size()];
    return look;
}

}  // namespace frontend
