// The pictures by name: every picture a scene of the game names is registered and painted into
// something that shows, the same name always gives the same picture, and the pictures a player
// tells apart (flags, avatars, weapons of different kinds) differ.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "frontend/PictureArt.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/SceneCatalog.h"

namespace {

// The share of the picture's pixels that are not see-through.
float coverOf(const frontend::Picture& p) {
    size_t covered = 0;
    for (size_t i = 3; i < p.rgba.size(); i += 4) covered += p.rgba[i] > 16;
    return p.rgba.empty() ? 0.0f : static_cast<float>(covered) / static_cast<float>(p.rgba.size() / 4);
}

// More than one colour among the covered pixels: a shape, not a flat square.
bool hasDetail(const frontend::Picture& p) {
    std::set<int> colours;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        if (p.rgba[i + 3] > 200) colours.insert((p.rgba[i] / 32) * 64 + (p.rgba[i + 1] / 32) * 8 + p.rgba[i + 2] / 32);
    return colours.size() >= 2;
}

TEST(PictureArtTest, EveryPictureTheScenesNameIsRegisteredAndPainted) {
    platform::testing::TestWorld t;
    t.world.log().setEcho(false);
    scenes::registerAll(t.world);
    std::set<std::string> named;
    for (const std::string& scene : t.world.sceneNames()) {
        ASSERT_TRUE(t.world.loadScene(scene)) << scene;
        t.frame();
        for (const platform::Image* image : t.world.findObjectsOfType<platform::Image>(true)) {
            if (image->sprite.name.empty()) continue;
            EXPECT_FALSE(image->sprite.empty()) << scene << " names the unregistered picture '" << image->sprite.name << "'";
            named.insert(image->sprite.name);
        }
    }
    const platform::Sprites& sprites = t.world.service<platform::Sprites>();
    for (const platform::Sprite& s : sprites.all()) named.insert(s.name);
    ASSERT_GT(named.size(), 60u);
    std::map<std::string, std::vector<uint8_t>> byKey;  // the atlas paints a key's picture once
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        const frontend::Picture p = frontend::paintPicture(name, sprites.lookOf(name));
        const auto [first, isNew] = byKey.emplace(frontend::pictureKey(name, sprites.lookOf(name)), p.rgba);
        EXPECT_TRUE(isNew || first->second == p.rgba) << "shares its key with a different picture";
        ASSERT_GT(p.width, 0);
        ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
        EXPECT_GT(coverOf(p), 0.05f) << "an empty picture";
        EXPECT_TRUE(hasDetail(p)) << "a flat square";
        EXPECT_LT(p.border * 2, std::min(p.width, p.height));
    }
}

TEST(PictureArtTest, ANameAlwaysGivesTheSamePictureAndTheOnesToTellApartDiffer) {
    for (const char* name : {"flag_3", "playerIcon_1", "btnPlay", "map_2", "icon Carbine"})
        EXPECT_EQ(frontend::paintPicture(name, "rifle").rgba, frontend::paintPicture(name, "rifle").rgba) << name;
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> pictures;  // name, look
    } groups[] = {
        {"flags", {{"flag_0", ""}, {"flag_1", ""}, {"flag_2", ""}, {"flag_3", ""}, {"flag_4", ""}, {"flagBlue", ""}, {"flagRed", ""},
                   {"flagGreen", ""}, {"flagGold", ""}, {"flagBlack", ""}, {"flagWhite", ""}, {"flagStripes", ""}, {"flagStar", ""}}},
        {"avatars", {{"playerIcon_0", ""}, {"playerIcon_1", ""}, {"playerIcon_2", ""}}},
        {"weapons", {{"w", "pistol"}, {"w", "rifle"}, {"w", "smg"}, {"w", "shotgun"}, {"w", "sniper"}, {"w", "machinegun"},
                     {"w", "launcher"}, {"w", "equipment"}}},
        {"icons", {{"soundOn", ""}, {"soundMuted", ""}, {"fireManual", ""}, {"fireAuto", ""}, {"coinIcon", ""}, {"modeLock", ""}, {"crosshair", ""}}},
        {"buttons", {{"btnPlay", ""}, {"btnBack", ""}, {"btnStore", ""}, {"categoryOn", ""}, {"categoryOff", ""}}},
    };
    for (const auto& g : groups) {
        std::set<std::vector<uint8_t>> seen;
        for (const auto& [name, look] : g.pictures) seen.insert(frontend::paintPicture(name, look).rgba);
        EXPECT_EQ(seen.size(), g.pictures.size()) << "two " << g.what << " look the same";
    }
}

TEST(PictureArtTest, PanelsAreDrawnInNinePartsAndIconsKeepTheirShape) {
    const frontend::Picture button = frontend::paintPicture("btnPlay");
    EXPECT_GT(button.border, 0);
    EXPECT_FALSE(button.keepShape);
    // The rounded corner is see-through, the middle is not, and the top edge is lighter than the body.
    EXPECT_LT(button.rgba[3], 16);
    auto at = [&](int x, int y) { return &button.rgba[(static_cast<size_t>(y) * button.width + x) * 4]; };
    EXPECT_EQ(at(32, 32)[3], 255);
    auto brightness = [](const uint8_t* p) { return p[0] + p[1] + p[2]; };
    EXPECT_GT(brightness(at(32, 3)), brightness(at(32, 32)) + 40);
    for (const char* icon : {"crosshair", "coinIcon", "soundOn", "playerIcon_0"}) EXPECT_TRUE(frontend::paintPicture(icon).keepShape) << icon;
    // The crosshair leaves the point it aims at clear around its dot.
    const frontend::Picture cross = frontend::paintPicture("crosshair");
    const auto alphaAt = [&](int x, int y) { return cross.rgba[(static_cast<size_t>(y) * cross.width + x) * 4 + 3]; };
    EXPECT_GT(alphaAt(32, 32), 200);
    EXPECT_LT(alphaAt(32 + 8, 32), 16);
    EXPECT_LT(alphaAt(32, 32 + 8), 16);
    EXPECT_GT(alphaAt(32 + 16, 32), 200);
    EXPECT_GT(alphaAt(32, 32 - 16), 200);
}

}  // namespace
