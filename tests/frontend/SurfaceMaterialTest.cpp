// What a shape is made of, read from its name and colour.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "frontend/SurfaceMaterial.h"

namespace {

using frontend::Surface;
using frontend::surfaceOf;

TEST(SurfaceMaterialTest, TheLevelsPiecesReadAsWhatTheyAre) {
    const platform::Vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};
    const struct {
        const char* name;
        Surface surface;
    } cases[] = {
        {"Ground", Surface::Ground},       {"WallNorth", Surface::Concrete}, {"DockRamp", Surface::Concrete},
        {"WarehouseA", Surface::Siding},   {"Office", Surface::Siding},      {"Container3", Surface::Container},
        {"Crate7", Surface::Wood},         {"Torso", Surface::Cloth},        {"LegL", Surface::Cloth},
        {"Head", Surface::Plain},          {"Muzzle", Surface::Plain},       {"", Surface::Plain},
        {"Thigh", Surface::Cloth},         {"Hull", Surface::Metal},         {"StrutShin", Surface::Metal},
        {"EyeVisor", Surface::Lamp},       {"LampCore", Surface::Lamp},      {"Blade", Surface::Metal},
    };
    for (const auto& c : cases) EXPECT_EQ(surfaceOf(c.name, grey).surface, c.surface) << c.name;
    // A see-through colour is glass whatever the name.
    EXPECT_EQ(surfaceOf("WallNorth", {0.5f, 0.5f, 0.5f, 0.4f}).surface, Surface::Glass);
}

TEST(SurfaceMaterialTest, ContainersTakeSeveralPaintsFixedByTheirNames) {
    const platform::Vec4 blue{0.25f, 0.38f, 0.55f, 1.0f};
    std::set<std::tuple<float, float, float>> paints;
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "Container" + std::to_string(i);
        const frontend::SurfaceLook look = surfaceOf(name, blue);
        paints.insert({look.color.x, look.color.y, look.color.z});
        // The same name gives the same paint and pattern seed every time.
        EXPECT_EQ(look.color, surfaceOf(name, blue).color);
        EXPECT_EQ(look.seed, surfaceOf(name, blue).seed);
        EXPECT_GE(look.seed, 0.0f);
        EXPECT_LT(look.seed, 1.0f);
    }
    EXPECT_GE(paints.size(), 3u) << "the yard's containers in one colour";
    // Other kinds keep the colour the scene gave them.
    EXPECT_EQ(surfaceOf("Crate1", blue).color, blue);
}

}  // namespace
