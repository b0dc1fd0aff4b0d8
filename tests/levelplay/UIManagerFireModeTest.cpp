// The screens manager's fire mode and crosshair.
#include "levelplay/UIManagerScript.h"

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "player/raycastfire.h"
#include "progress/SavedKeys.h"

namespace levelplay {
namespace {

using platform::GameObject;
using platform::Vec4;

// Runs the manager with only its fire-mode and crosshair fields wired, and takes the button from
// manual to automatic and back. Each click must move the saved setting, the firing flag and the
// picture together.
TEST(UIManagerScript, TheFireModeButtonFlipsAutoFireAndManualResetsTheCrosshair) {
    platform::testing::TestWorld t;
    auto& sprites = t.world.service<platform::Sprites>();
    auto& shots = t.object("RayFirer").addComponent<player::raycastfire>();
    auto& button = t.object("FireMode").addComponent<platform::Image>();
    auto& part = t.object("Crosshair").addComponent<platform::Image>();
    GameObject& extra = t.object("CrosshairExtra");
    auto& extraImage = extra.addComponent<platform::Image>();
    UIManagerScript* screens = nullptr;
    // The fields are filled inside build because the manager picks its picture during creation:
    // the check below finds it with no frame run.
    t.build([&] {
        screens = &t.object("Screens").addComponent<UIManagerScript>();
        // The order matters: index 0 is manual and 1 automatic, matching the stored values.
        screens->autoFireSprites = {sprites.add("manual"), sprites.add("automatic")};
        screens->btnAutoFireImage = &button;
        screens->rFire = &shots;
        screens->customCrossHair = {&part};
        screens->extraCrossHair = {&extraImage};
    });
    EXPECT_EQ(button.sprite.name, "manual");  // applied on creation from the saved setting

    screens->OnBtnAutoFireClick();
    EXPECT_EQ(platform::prefs().getInt(progress::keys::isAutoFire), 1);
    EXPECT_TRUE(shots.isAutoFire);
    EXPECT_EQ(button.sprite.name, "automatic");

    // Turns the crosshair red and shows the extra part, so the reset made by the click back to
    // manual can be seen.
    screens->SetCrossHairOnEnemy(true);
    EXPECT_EQ(part.color, Vec4(1, 0, 0, 1));
    EXPECT_TRUE(extra.activeSelf());

    screens->OnBtnAutoFireClick();
    EXPECT_EQ(platform::prefs().getInt(progress::keys::isAutoFire), 0);
    EXPECT_FALSE(shots.isAutoFire);
    EXPECT_EQ(button.sprite.name, "manual");
    EXPECT_EQ(part.color, Vec4(1, 1, 1, 1));
    EXPECT_FALSE(extra.activeSelf());
}

}  // namespace
}  // namespace levelplay
