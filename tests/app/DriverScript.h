// What the driver tests say to the driver, whether it runs in the test or in the executable: a
// command whose answer must say ok, a command expected to fail, the text of a visible widget, the
// saved progress, the walk from the start-up scene to the play selection, and bringing a level's
// enemies down one by one with the player's own aim and fire.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "app/Json.h"
#include "words/SceneNames.h"

namespace app::testing {

class DriverScript {
public:
    using Handle = std::function<std::string(const std::string&)>;
    explicit DriverScript(Handle handle) : handle_(std::move(handle)) {}

    // Sends one command and returns its answer, which must say ok.
    Json send(const std::string& line) {
        std::string error;
        auto answer = Json::parse(handle_(line), error);
        EXPECT_TRUE(answer) << line << ": " << error;
        if (!answer) return Json::object();
        const Json* ok = answer->get("ok");
        EXPECT_TRUE(ok && ok->isBool() && ok->asBool()) << line << " -> " << answer->dump();
        return *answer;
    }
    std::string errorOf(const std::string& line) {
        std::string error;
        auto answer = Json::parse(handle_(line), error);
        if (!answer || !answer->get("ok") || answer->get("ok")->asBool()) return "(no error) " + (answer ? answer->dump() : error);
        return answer->get("error")->asString();
    }
    // The text of the visible widget whose path ends with `name`.
    std::string widgetText(const std::string& name) {
        const Json answer = send(R"({"cmd":"widgets"})");
        for (const Json& w : items(answer, "widgets")) {
            const std::string& path = w.get("path")->asString();
            if (path.ends_with(name) && w.get("text")) return w.get("text")->asString();
        }
        return "(not visible)";
    }
    // A saved number (0 when the key was never written).
    double pref(const std::string& key) {
        const Json answer = send(R"({"cmd":"prefs"})");
        const Json* values = answer.get("values");
        const Json* v = values ? values->get(key) : nullptr;
        return v && v->isNumber() ? v->asNumber() : 0.0;
    }
    std::string scene() { return text(send(R"({"cmd":"level"})"), "scene"); }
    std::string levelState() { return text(send(R"({"cmd":"level"})"), "state"); }
    int kills() {
        const Json answer = send(R"({"cmd":"level"})");
        const Json* k = answer.get("kills");
        return k && k->isNumber() ? static_cast<int>(k->asNumber()) : -1;
    }
    // Advances ten frames at a time, at most `tries` times, until `done` holds.
    bool advanceUntil(const std::function<bool()>& done, int tries = 200) {
        for (int i = 0; i < tries; ++i) {
            if (done()) return true;
            send(R"({"cmd":"advance","frames":10})");
        }
        return done();
    }
    // Taps a widget once it is there and tappable (menus slide in), and lets the tap take effect.
    void tapWhenReady(const std::string& widget) {
        const std::string line = R"({"cmd":"tap","widget":")" + widget + R"("})";
        ASSERT_TRUE(advanceUntil([&] { return errorOf(line).starts_with("(no error)"); }, 60))
            << widget << " never became tappable in " << scene();
        send(R"({"cmd":"advance","frames":5})");
    }
    // Whether `name` becomes the active scene within 1200 frames.
    bool reaches(const std::string& name) {
        return advanceUntil([&] { return scene() == name; }, 120);
    }
    // From the start-up scene through the title menu and the store to the play selection, the way a
    // player goes to choose a level; false where the walk stopped.
    bool walksToPlaySelection() {
        send(R"({"cmd":"load","scene":"StartUp"})");
        if (!reaches(words::kTitleMenuScene)) return false;
        tapWhenReady("BtnPlay");
        if (!reaches(words::kWeaponStoreScene)) return false;
        tapWhenReady("BtnNext");
        return reaches(words::kPlaySelectionScene);
    }
    static std::string pointText(const Json& p) {
        return "[" + p.items()[0].dump() + "," + p.items()[1].dump() + "," + p.items()[2].dump() + "]";
    }

    // Each living enemy is brought in front of the player, looked at and shot with "Fire1", until
    // `quota` have fallen; every kill raises the counter by one.
    void shootDown(int quota) {
        const double yaws[] = {0, 90, 180, 270, 45, 135, 225, 315};
        for (int shot = 0; shot < quota; ++shot) {
            std::string enemy;
            for (int wait = 0; wait < 100 && enemy.empty(); ++wait) {
                const Json found = send(R"({"cmd":"tree","tag":"Enemy"})");
                for (const Json& o : items(found, "objects"))
                    if (o.get("active")->asBool() && o.get("health") && o.get("health")->asNumber() > 0 && enemy.empty())
                        enemy = o.get("path")->asString();
                if (enemy.empty()) send(R"({"cmd":"advance","frames":10})");
            }
            ASSERT_FALSE(enemy.empty()) << "no enemy came for shot " << shot;
            // A place 6 m away where the enemy can stand, tried around the player.
            // Each shot starts the round at another bearing: an animated death leaves the last body
            // standing where it fell, between the player and that spot.
            bool placed = false;
            for (size_t k = 0; k < std::size(yaws); ++k) {
                const double yaw = yaws[(static_cast<size_t>(shot) + k) % std::size(yaws)];
                Json look = send(R"({"cmd":"look","yaw":)" + Json(yaw).dump() + "}");
                if (look.get("sight")->asNumber() < 8.0) continue;
                const double ex = look.get("eye")->items()[0].asNumber(), ez = look.get("eye")->items()[2].asNumber();
                const double fx = look.get("forward")->items()[0].asNumber(), fz = look.get("forward")->items()[2].asNumber();
                const double n = std::hypot(fx, fz);
                const std::string spot = "[" + Json(ex + fx / n * 6).dump() + "," +
                                         Json(look.get("eye")->items()[1].asNumber() - 1.6).dump() + "," +
                                         Json(ez + fz / n * 6).dump() + "]";
                std::string error;
                auto a = Json::parse(handle_(R"({"cmd":"place","path":")" + enemy + R"(","at":)" + spot + "}"), error);
                if (a && a->get("ok")->asBool()) {
                    placed = true;
                    break;
                }
            }
            ASSERT_TRUE(placed);
            const int before = kills();
            send(R"({"cmd":"press","button":"Fire1"})");
            for (int i = 0; i < 60 && kills() == before; ++i) {
                // Aim at the enemy's chest wherever it walks.
                Json pos;
                const Json under = send(R"({"cmd":"tree","under":")" + enemy + R"("})");
                for (const Json& o : items(under, "objects"))
                    if (o.get("path")->asString() == enemy) pos = *o.get("position");
                if (pos.isArray()) {
                    Json chest = Json::array().push(pos.items()[0]).push(pos.items()[1].asNumber() + 1.2).push(pos.items()[2]);
                    send(R"({"cmd":"look","at":)" + pointText(chest) + "}");
                }
                send(R"({"cmd":"advance","frames":10})");
            }
            send(R"({"cmd":"release","button":"Fire1"})");
            ASSERT_EQ(kills(), before + 1) << "the shots did not bring " << enemy << " down";
            EXPECT_EQ(widgetText("KillCounter/Count"), std::to_string(before + 1) + "/" + std::to_string(quota));
        }
    }

private:
    static const std::vector<Json>& items(const Json& answer, const char* key) {
        static const std::vector<Json> none;
        const Json* list = answer.get(key);
        return list && list->isArray() ? list->items() : none;
    }
    static std::string text(const Json& answer, const char* key) {
        const Json* v = answer.get(key);
        return v && v->isString() ? v->asString() : "";
    }

    Handle handle_;
};

}  // namespace app::testing
