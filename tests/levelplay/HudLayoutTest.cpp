// The HUD and the level's screens as the window lays them out: on every screen of the level, in every
// mode and at the window shapes players use, what is drawn lies inside the window, no two drawn
// widgets overlap unless one holds the other, and each widget hangs from a corner, an edge's middle
// or the centre of what holds it. The minimap's square in the top-right corner counts as a widget.
#include <sstream>

#include "LevelFixture.h"
#include "frontend/EffectsPass.h"
#include "levelplay/AlivePanelController.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetInput.h"

namespace levelplay::testing {
namespace {

using platform::Rect;
using platform::Vec2;

// Whether the window draws something for this object (the widget pass's rules).
bool drawn(const GameObject& o) {
    for (const platform::Image* i : o.getComponents<platform::Image>())
        if (i->enabled() && i->color.w > 0.0f) return true;
    for (const Text* label : o.getComponents<Text>())
        if (label->enabled() && label->color.w > 0.0f && !label->plainText().empty()) return true;
    if (auto* s = o.getComponent<platform::Slider>(); s && s->enabled()) return true;
    if (auto* s = o.getComponent<platform::Toggle>(); s && s->enabled()) return true;
    if (auto* s = o.getComponent<platform::InputField>(); s && s->enabled()) return true;
    return false;
}

bool holds(const GameObject& outer, const GameObject& inner) {
    for (const platform::Transform* t = inner.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}

bool overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 0.5f;  // rectangles that only share an edge do not overlap
    return a.min.x + kTouch < b.max().x && b.min.x + kTouch < a.max().x && a.min.y + kTouch < b.max().y &&
           b.min.y + kTouch < a.max().y;
}

std::string describe(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.min.x << ", " << r.min.y << ") " << r.size.x << "x" << r.size.y;
    return s.str();
}

struct Shape {
    const char* name;
    Vec2 size;
};
constexpr Shape kShapes[] = {{"16:9", {1280.0f, 720.0f}}, {"4:3", {1024.0f, 768.0f}}, {"20:9", {1600.0f, 720.0f}}};

class HudLayout : public LevelFixture {
public:
    // The screen of the level as it is now, at each window shape.
    void checkEveryShape() {
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(shape.name);
            check(shape.size);
        }
    }

private:
    struct Drawn {
        GameObject* object;  // null for the minimap
        std::string name;
        Rect rect;
    };

    void check(Vec2 screen) {
        auto& pointer = t.world.service<platform::WidgetInput>();
        const Vec2 kept = pointer.screenSize();
        pointer.setScreenSize(screen);
        std::vector<Drawn> shown;
        pointer.visitInDrawOrder([&](GameObject& o, const Rect& r) {
            if (!drawn(o)) return;
            // A panel over the whole window is a screen's backdrop: what lies under it is hidden.
            if (r.min.x <= 0.5f && r.min.y <= 0.5f && r.max().x >= screen.x - 0.5f && r.max().y >= screen.y - 0.5f) {
                shown.clear();
                return;
            }
            shown.push_back({&o, o.path(), r});
        });
        pointer.setScreenSize(kept);
        // The minimap, drawn over the world under every widget.
        const frontend::Rect2D map = frontend::minimapRect(screen);
        if (!screenOpen(UIManagerScript::kPauseScreen) && !screenOpen(UIManagerScript::kMissionCompleteScreen) &&
            !screenOpen(UIManagerScript::kMissionFailedScreen))
            shown.insert(shown.begin(), Drawn{nullptr, "minimap", Rect{map.min, map.size}});

        ASSERT_FALSE(shown.empty());
        for (const Drawn& d : shown) {
            EXPECT_TRUE(d.rect.min.x >= -0.5f && d.rect.min.y >= -0.5f && d.rect.max().x <= screen.x + 0.5f &&
                        d.rect.max().y <= screen.y + 0.5f)
                << d.name << " leaves the window: " << describe(d.rect);
            if (!d.object) continue;
            if (const auto* r = d.object->getComponent<platform::RectTransform>(); r && r->anchorMin == r->anchorMax) {
                for (float a : {r->anchorMin.x, r->anchorMin.y})
                    EXPECT_TRUE(a == 0.0f || a == 0.5f || a == 1.0f) << d.name << " hangs from " << a;
            }
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Drawn &a = shown[i], &b = shown[j];
                if (a.object && b.object && (holds(*a.object, *b.object) || holds(*b.object, *a.object))) continue;
                if (crosshairPart(a.object) && crosshairPart(b.object)) continue;
                EXPECT_FALSE(overlap(a.rect, b.rect))
                    << a.name << " " << describe(a.rect) << " overlaps " << b.name << " " << describe(b.rect);
            }
    }

    // The crosshair is one mark drawn in layers: the weapon's, the player's and the red dot on an enemy.
    bool crosshairPart(const GameObject* o) {
        if (!o) return false;
        for (auto& part : ui().customCrossHair)
            if (part && &part->gameObject() == o) return true;
        for (auto& part : ui().extraCrossHair)
            if (part && &part->gameObject() == o) return true;
        return false;
    }
};

// Each mode's HUD from its start, through the countdown and into play, with what pops up during a
// level (the headshot, the mission description, the weapon announcement, a message) shown at once.
TEST_F(HudLayout, TheHudOfEveryModeFitsTheWindowWithoutOverlaps) {
    for (int mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        if (mode == 4) {
            startSurvival(0);
        } else {
            // A level that announces a weapon in solo.
            play(mode, 2);
        }
        t.frame();
        {
            SCOPED_TRACE("countdown");
            checkEveryShape();
        }
        t.seconds(12.0);
        ui().SetCrossHairOnEnemy(true);
        gm().headshot->setActive(true);
        gm().TriggerMissionDes("Clear the yard");
        L.weaponPanel->setActive(true);
        L.popup->setActive(true);
        L.popupText->text = "Not enough coins";
        if (GameObject* alive = at("GameManager/AlivePanel"); alive && mode == 4)
            alive->getComponent<AlivePanelController>()->Enable();
        t.frame();
        SCOPED_TRACE("in play");
        checkEveryShape();
    }
}

TEST_F(HudLayout, ThePauseAndResultScreensFitTheWindowWithoutOverlaps) {
    struct Case {
        const char* name;
        int screen;
    };
    for (const Case c : {Case{"pause", UIManagerScript::kPauseScreen},
                         Case{"mission complete", UIManagerScript::kMissionCompleteScreen},
                         Case{"mission failed", UIManagerScript::kMissionFailedScreen}}) {
        SCOPED_TRACE(c.name);
        play(0, 0);
        t.seconds(5.0);
        if (c.screen == UIManagerScript::kPauseScreen) ui().TriggerScreenWithoutDelay(c.screen);
        else ui().TriggerScreen(c.screen, 0.0f);
        // The result screens count up and show their buttons and stars over a few seconds.
        t.seconds(8.0);
        ASSERT_TRUE(screenOpen(c.screen));
        checkEveryShape();
    }
}

}  // namespace
}  // namespace levelplay::testing
