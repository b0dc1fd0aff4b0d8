// The menu scenes as a player sees them in a window: each screenshot is more than a flat colour,
// every tappable button the widget list names is drawn where the list puts it (its pixels are not
// the background's), no two buttons cover each other, and no caption lies over a button it does
// not belong to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "WindowShot.h"
#include "levelplay/UIManagerScript.h"
#include "teammatch/DTMManagerScript.h"

namespace {

using app::Json;
using windowtesting::Shot;
using windowtesting::Widget;
using windowtesting::shoot;

// The commonest colour of the picture.
glm::u8vec3 background(const frontend::Image& img) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 0; y < img.height; y += 5)
        for (int x = 0; x < img.width; x += 5) {
            const glm::u8vec3 p = img.at(x, y);
            ++counts[{p.x, p.y, p.z}];
        }
    const auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return {std::get<0>(most->first), std::get<1>(most->first), std::get<2>(most->first)};
}

bool differs(glm::u8vec3 a, glm::u8vec3 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) > 24;
}

struct MenuCase {
    const char* scene;
    std::vector<std::string> taps;
    std::vector<std::string> mainButtons;  // ends of their paths
};

// The screenshot is not blank, its texts are drawn, its main buttons are drawn where the widget
// list puts them and carry their pictures (the panel's lighter top edge over its body), and no
// button covers another.
void expectDrawn(const Shot& shot, const std::vector<std::string>& mainButtons) {
    const frontend::Image& img = shot.image;
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < img.height; y += 7)
        for (int x = 0; x < img.width; x += 7) {
            const glm::u8vec3 p = img.at(x, y);
            colours.insert({p.x / 16, p.y / 16, p.z / 16});
        }
    EXPECT_GE(colours.size(), 3u) << "a blank screen";
    const glm::u8vec3 back = background(img);

    // A screen drawn over a whole other screen hides that one.
    const auto covered = [&](size_t i) {
        for (size_t j = i + 1; j < shot.widgets.size(); ++j)
            if (shot.widgets[j].kind == "image" && !shot.widgets[i].under(shot.widgets[j]) && shot.widgets[j].contains(shot.widgets[i]))
                return true;
        return false;
    };
    // Every text is drawn: some of its pixels differ from the background around it.
    for (size_t i = 0; i < shot.widgets.size(); ++i) {
        const Widget& w = shot.widgets[i];
        if (w.kind != "text" || w.text.empty() || covered(i)) continue;
        int ink = 0;
        const glm::u8vec3 around = windowtesting::atCanvas(img, std::max(w.x - 2, 0.0f), w.y + w.h / 2);
        for (float y = w.y + 2; y < w.y + w.h - 2; y += 2)
            for (float x = w.x + 2; x < w.x + w.w - 2; x += 2) ink += differs(windowtesting::atCanvas(img, x, y), around);
        EXPECT_GT(ink, 3) << w.path << " \"" << w.text << "\" is not drawn";
    }
    for (const std::string& name : mainButtons) {
        const auto found = std::find_if(shot.widgets.begin(), shot.widgets.end(), [&](const Widget& w) { return w.path.ends_with(name); });
        ASSERT_NE(found, shot.widgets.end()) << name << " is not in the widget list";
        const Widget& b = *found;
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 1280 && b.y + b.h <= 720) << name << " is off the screen";
        for (auto [fx, fy] : {std::pair{0.15f, 0.2f}, std::pair{0.85f, 0.2f}, std::pair{0.15f, 0.8f}, std::pair{0.85f, 0.8f}})
            EXPECT_TRUE(differs(windowtesting::atCanvas(img, b.x + b.w * fx, b.y + b.h * fy), back))
                << name << " is not drawn at its rect (" << b.x << "," << b.y << " " << b.w << "x" << b.h << ")";
        const auto brightness = [&](float x, float y) {
            const glm::u8vec3 p = windowtesting::atCanvas(img, x, y);
            return p.x + p.y + p.z;
        };
        if (name.find("Avatar") == std::string::npos) {  // avatars are round badges, not panels
            EXPECT_GT(brightness(b.x + b.w * 0.5f, b.y + b.h - 3.0f), brightness(b.x + b.w * 0.5f, b.y + b.h - 12.0f) + 30)
                << name << " is a flat colour, not its picture";
        }
    }
    // No button covers another, and no caption lies over a button it is not a part of.
    for (size_t i = 0; i < shot.widgets.size(); ++i) {
        const Widget& b = shot.widgets[i];
        if (!b.interactable || b.kind != "button" || covered(i)) continue;
        for (size_t j = 0; j < shot.widgets.size(); ++j) {
            const Widget& o = shot.widgets[j];
            if (i == j || o.under(b) || b.under(o) || covered(j)) continue;
            const bool otherButton = o.interactable && o.kind == "button";
            const bool caption = o.kind == "text" && !o.text.empty();
            if ((otherButton || caption) && b.overlaps(o) && !(caption && o.contains(b)))
                ADD_FAILURE() << o.path << " lies over " << b.path;
        }
    }
}

TEST(MenuScreenshotTest, EachMenuIsDrawnWithItsButtonsWhereTheWidgetListPutsThem) {
    WINDOW_TEST_START();
    const MenuCase cases[] = {
        {"StartUp", {}, {}},
        {"MM", {"BtnPresentOK", "BtnCloseCalendar", "BtnCloseDaily"}, {"BtnPlay", "BtnStore", "BtnTutorial", "BtnWatchVideo", "BtnProfile", "BtnQuit", "BtnRateUs", "BtnMoreGames"}},
        {"MM", {"BtnPresentOK", "BtnCloseCalendar", "BtnCloseDaily", "BtnProfile"}, {"BtnAvatar0", "BtnAvatar2", "PlayerNameField", "BtnBack"}},
        {"MM2", {"BtnSolo", "BtnMap0"}, {"LevelSelection/BtnLevel0", "LevelSelection/BtnLevel39", "BtnBack"}},
        {"WeaponSelection", {}, {"BtnCategory0", "BtnCategory5", "BtnItem0", "BtnEquiped", "BtnBack", "BtnNext"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.scene);
        expectDrawn(shoot(c.scene, c.taps), c.mainButtons);
    }
}

// The result screens, opened at once on the first map's first level: the solo level's two, and the
// team match's completion screen with both teams' lists.
TEST(MenuScreenshotTest, EachResultScreenIsDrawnWithItsButtonsOnTheirPictures) {
    WINDOW_TEST_START();
    const auto soloScreen = [](int screen) {
        return [screen] {
            if (auto* ui = levelplay::UIManagerScript::Insatnce.get()) ui->TriggerScreenWithoutDelay(screen);
        };
    };
    const struct {
        const char* name;
        int mode;
        std::function<void()> open;
        int openFrame;  // the team match opens behind its loading panel
        int shotFrame;  // the solo screens count up first; the team match's counts down to leaving
        std::vector<std::string> buttons;
    } cases[] = {
        {"mission-complete", 0, soloScreen(levelplay::UIManagerScript::kMissionCompleteScreen), 20, 400,
         {"MissionComplete/BtnNext", "MissionComplete/BtnRestart", "MissionComplete/BtnHome"}},
        {"mission-failed", 0, soloScreen(levelplay::UIManagerScript::kMissionFailedScreen), 20, 400, {"MissionFailed/BtnRestart", "MissionFailed/BtnHome"}},
        {"team-match-result", 1, [] {
             if (auto* match = teammatch::DTMManagerScript::Instance.get()) match->EnableResultScreen();
         }, 200, 280, {"TeamMatchResult/BtnNext"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::function<void()> open = c.open;
        const Shot shot = shoot(R"({"cmd":"start","mode":)" + std::to_string(c.mode) + R"(,"map":0,"level":0})", {},
                                [open](platform::World&) { open(); }, c.name, c.shotFrame, c.openFrame);
        expectDrawn(shot, c.buttons);
    }
}

// Behind the home panel the title menu's walk plays: the free middle of the screen under the buttons
// shows the courtyard (street, walls, sky), not the panel's one colour.
TEST(MenuScreenshotTest, TheTitleMenusWalkShowsThroughItsHomePanel) {
    WINDOW_TEST_START();
    const Shot shot = shoot("MM", {"BtnPresentOK", "BtnCloseCalendar", "BtnCloseDaily"});
    std::set<std::tuple<int, int, int>> colours;
    for (float y = 120; y < 270; y += 4)
        for (float x = 400; x < 880; x += 4) {
            const glm::u8vec3 p = windowtesting::atCanvas(shot.image, x, y);
            colours.insert({p.x / 16, p.y / 16, p.z / 16});
        }
    EXPECT_GE(colours.size(), 4u) << "the set is not seen behind the menu";
}

}  // namespace
