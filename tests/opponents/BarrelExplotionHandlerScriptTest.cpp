// The explosive barrel: worn down by 20 a hit, it blows up on the third with the defaults.
#include "opponents/BarrelExplotionHandlerScript.h"

#include <gtest/gtest.h>

#include "platform/effects/MeshShatter.h"
#include "platform/testing/TestWorld.h"

namespace opponents {
namespace {

using platform::GameObject;

// Hits a barrel that hangs under a stand and compares the world before and after the last hit:
// health, stand, blast copy and shatter request. The handler names its blast by a string, so a
// template of that name has to be registered in the same world before the barrel blows.
TEST(BarrelExplotionHandlerScript, TheThirdHitBlowsTheBarrelUp) {
    platform::testing::TestWorld t;
    t.world.registerTemplate("Blast", [](platform::World& w) -> GameObject& { return w.createObject("Blast"); });
    GameObject& stand = t.object("BarrelStand");
    GameObject& barrel = t.object("Barrel", &stand);
    barrel.transform().setPosition({3, 0, 1});
    auto& handler = barrel.addComponent<BarrelExplotionHandlerScript>();
    handler.explosion = "Blast";

    handler.DoDamageExplodeBarrel();
    handler.DoDamageExplodeBarrel();
    // The default health is 50: two hits of 20 leave 10, and the third takes it below zero.
    EXPECT_FLOAT_EQ(handler.health, 10.0f);
    EXPECT_TRUE(stand.activeSelf());
    EXPECT_EQ(t.world.find("Blast(Clone)"), nullptr);
    EXPECT_TRUE(t.log().contains("Applying Barrel Damage!"));

    handler.DoDamageExplodeBarrel();
    GameObject* blast = t.world.find("Blast(Clone)");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform().position(), platform::Vec3(3, 0, 1));
    EXPECT_EQ(t.world.service<platform::MeshShatter>().requestCount(), 1u);
    // The parent is switched off, which takes the barrel under it out of the scene as well.
    EXPECT_FALSE(stand.activeSelf());
}

}  // namespace
}  // namespace opponents
