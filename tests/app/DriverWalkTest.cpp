// A new player's way through the game, driven from outside the executable one command at a time:
// the start-up scene, the title menu's coin video, the store (buy and equip), the play selection,
// the first two solo levels of the first map, the pause screen and home again, with the saved
// progress read at each step.
#include <gtest/gtest.h>

#include <string>

#include "app/DriverScript.h"
#include "platform/testing/TempFolder.h"
#include "testing/DrivenExecutable.h"

namespace {

using app::testing::DriverScript;
using app::testing::DrivenExecutable;
using app::Json;

class DriverWalkTest : public ::testing::Test {
public:
    platform::testing::TempFolder folder;
    DrivenExecutable game{"--seed 3 --save-file '" + folder.file("progress.db") + "'"};
    DriverScript script{[this](const std::string& line) { return game.send(line); }};

    void tap(const std::string& widget) { script.send(R"({"cmd":"tap","widget":")" + widget + R"("})"); }
    // The name of the player's weapon in hand: the active weapon on the spring under the camera's
    // weapon root.
    std::string weaponInHand() {
        const Json tree = script.send(R"({"cmd":"tree"})");
        const std::string root = "/MainCamera/WeaponRoot/WeaponSpring/";
        for (const Json& o : tree.get("objects")->items()) {
            const std::string& path = o.get("path")->asString();
            const size_t at = path.find(root);
            if (at == std::string::npos || !o.get("active")->asBool()) continue;
            const std::string weapon = path.substr(at + root.size());
            if (weapon.find('/') == std::string::npos && weapon != "GrenadeThrower" && weapon != "MeleeWeapon") return weapon;
        }
        return "(none)";
    }
};

TEST_F(DriverWalkTest, ANewPlayerBuysAWeaponPlaysTwoLevelsAndGoesHome) {
    ASSERT_TRUE(game.running());
    script.send(R"({"cmd":"load","scene":"StartUp"})");
    ASSERT_TRUE(script.reaches("MM"));
    EXPECT_EQ(script.pref("haveCoins"), 500) << "the login calendar's first day";
    EXPECT_EQ(script.widgetText("CoinsCounter"), "500");

    // Two coin videos more pay for the 1500-coin pistol, each closed once its countdown allows.
    for (int video = 1; video <= 2; ++video) {
        script.tapWhenReady("BtnWatchVideo");
        script.tapWhenReady("HouseAds/AdCard/BtnClose");
        ASSERT_TRUE(script.advanceUntil([&] { return script.pref("haveCoins") == 500 + 500 * video; }, 60)) << "video " << video;
    }
    EXPECT_EQ(script.widgetText("CoinsCounter"), "1500");

    tap("BtnStore");
    ASSERT_TRUE(script.reaches("WeaponSelection"));
    script.tapWhenReady("BtnCategory0");
    script.tapWhenReady("BtnItem1");
    EXPECT_EQ(script.widgetText("WeaponName"), "Compact Pistol");
    EXPECT_EQ(script.pref("Pistol_2"), 0);
    // Two taps on Buy: the price is charged once and the pistol is owned.
    script.tapWhenReady("BtnBuy");
    script.errorOf(R"({"cmd":"tap","widget":"BtnBuy"})");
    script.send(R"({"cmd":"advance","seconds":3})");
    EXPECT_EQ(script.pref("haveCoins"), 0);
    EXPECT_EQ(script.pref("Pistol_2"), 1);
    script.tapWhenReady("BtnEquip");
    EXPECT_EQ(script.pref("EquipWeapon"), 1) << "the Compact Pistol's in-game number";

    tap("BtnNext");
    ASSERT_TRUE(script.reaches("MM2"));
    script.tapWhenReady("BtnSolo");
    script.tapWhenReady("BtnMap0");
    script.tapWhenReady("BtnLevel0");
    ASSERT_TRUE(script.reaches("Map1Environment"));
    ASSERT_TRUE(script.advanceUntil([&] { return script.levelState() == "playing"; }));
    Json level = script.send(R"({"cmd":"level"})");
    EXPECT_EQ(level.get("mode")->asNumber(), 0);
    EXPECT_EQ(level.get("map")->asNumber(), 0);
    EXPECT_EQ(level.get("level")->asNumber(), 0);
    EXPECT_EQ(weaponInHand(), "Compact Pistol");

    script.shootDown(static_cast<int>(level.get("killsNeeded")->asNumber()));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(script.advanceUntil([&] { return script.levelState() == "mission complete"; }));
    EXPECT_EQ(script.pref("Env_1"), 1) << "the solo ladder of the first map";
    script.tapWhenReady("BtnNext");
    EXPECT_GT(script.pref("haveCoins"), 0) << "the level paid";
    // Next shows an interstitial, closed once it may be.
    script.tapWhenReady("HouseAds/AdCard/BtnClose");

    ASSERT_TRUE(script.advanceUntil([&] { return script.levelState() == "playing"; }));
    level = script.send(R"({"cmd":"level"})");
    EXPECT_EQ(level.get("level")->asNumber(), 1);
    EXPECT_EQ(level.get("kills")->asNumber(), 0);
    EXPECT_EQ(weaponInHand(), "Compact Pistol") << "the equipped weapon carries into the next level";
    EXPECT_EQ(script.pref("EquipWeapon"), 1);

    const double coins = script.pref("haveCoins");
    script.tapWhenReady("BtnPause");
    script.tapWhenReady("BtnMain");
    ASSERT_TRUE(script.reaches("MM"));
    EXPECT_EQ(script.widgetText("CoinsCounter"), std::to_string(static_cast<int>(coins)));
    EXPECT_EQ(script.pref("Env_1"), 1);
    EXPECT_EQ(script.pref("Pistol_2"), 1);
    EXPECT_EQ(game.finish(), 0);
}

}  // namespace
