// Every firearm of the weapon table, played through the driver on the first solo level: equipped in
// turn, it hits a soldier standing 10 m away, fires its magazine empty and reloads from its reserve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/DriverScript.h"
#include "app/Json.h"
#include "platform/testing/TestWorld.h"
#include "player/playercontroller.h"
#include "scenes/SceneCatalog.h"
#include "scenes/WeaponTable.h"

namespace {

using app::Json;

// The rows whose weapon is a firearm: the rays hit the soldier, the launchers' projectiles through
// their blast. The detonator and the syringe are no firearms.
std::vector<int> firearms() {
    std::vector<int> rows;
    for (const scenes::WeaponEntry& e : scenes::weaponTable()) {
        switch (e.kind) {
            case scenes::WeaponKind::remoter:
            case scenes::WeaponKind::syringe: break;
            default: rows.push_back(e.number);
        }
    }
    return rows;
}

class EachFirearmRow : public ::testing::TestWithParam<int>, public app::testing::DriverScript {
public:
    EachFirearmRow() : DriverScript([this](const std::string& line) { return driver.handle(line); }) {}

    platform::testing::TestWorld t;
    app::Driver driver{t.world};

    void SetUp() override { scenes::registerAll(t.world); }

    Json weapon() { return send(R"({"cmd":"weapon"})"); }
    // The soldiers fire back while a long magazine empties: the player is kept standing, as the
    // weapon, not the fight, is under test.
    void keepPlayerStanding() {
        if (auto* p = t.world.findObjectOfType<player::playercontroller>()) p->hitpoints = p->maxhitpoints;
    }
    int number(const Json& a, const char* key) { return static_cast<int>(a.get(key)->asNumber()); }

    // The first living soldier, with its health; empty when none is there yet.
    std::string livingEnemy(double& health) {
        const Json found = send(R"({"cmd":"tree","tag":"Enemy"})");
        for (const Json& o : found.get("objects")->items())
            if (o.get("active")->asBool() && o.get("health") && o.get("health")->asNumber() > 0) {
                health = o.get("health")->asNumber();
                return o.get("path")->asString();
            }
        return "";
    }
    const Json* objectAt(const Json& tree, const std::string& path) {
        for (const Json& o : tree.get("objects")->items())
            if (o.get("path")->asString() == path) return &o;
        return nullptr;
    }
    // Stands `enemy` 10 m in front of the player, where the view is clear.
    bool placeAtTenMetres(const std::string& enemy) {
        for (double yaw : {0, 90, 180, 270, 45, 135, 225, 315}) {
            Json look = send(R"({"cmd":"look","yaw":)" + Json(yaw).dump() + "}");
            if (look.get("sight")->asNumber() < 12.0) continue;
            const auto& eye = look.get("eye")->items();
            const auto& f = look.get("forward")->items();
            const double n = std::hypot(f[0].asNumber(), f[2].asNumber());
            const Json spot = Json::array()
                                  .push(eye[0].asNumber() + f[0].asNumber() / n * 10)
                                  .push(eye[1].asNumber() - 1.6)
                                  .push(eye[2].asNumber() + f[2].asNumber() / n * 10);
            if (driver.handle(R"({"cmd":"place","path":")" + enemy + R"(","at":)" + pointText(spot) + "}").find(
                    "\"ok\":true") != std::string::npos)
                return true;
        }
        return false;
    }
    // Turns the view to the chest of `enemy` and answers its health (0 once it is down or gone).
    double aimAt(const std::string& enemy) {
        const Json under = send(R"({"cmd":"tree","under":")" + enemy + R"("})");
        const Json* o = objectAt(under, enemy);
        if (!o || !o->get("health")) return 0.0;
        const auto& p = o->get("position")->items();
        const Json chest = Json::array().push(p[0]).push(p[1].asNumber() + 1.2).push(p[2]);
        send(R"({"cmd":"look","at":)" + pointText(chest) + "}");
        return o->get("health")->asNumber();
    }
};

TEST_P(EachFirearmRow, HitsASoldierAtTenMetresEmptiesAndReloads) {
    const int n = GetParam();
    const scenes::WeaponEntry& row = *scenes::weaponByNumber(n);
    SCOPED_TRACE(row.name + " (" + scenes::kindName(row.kind) + ")");
    send(R"({"cmd":"start","mode":0,"map":0,"level":0})");
    send(R"({"cmd":"advance","seconds":5})");
    send(R"({"cmd":"weapon","equip":)" + std::to_string(n) + "}");
    send(R"({"cmd":"advance","seconds":1.5})");
    const Json drawn = weapon();
    ASSERT_EQ(number(drawn, "number"), n);
    ASSERT_EQ(drawn.get("kind")->asString(), scenes::kindName(row.kind)) << drawn.dump();
    const int reserve = number(drawn, "ammo");

    double health = 0.0;
    std::string enemy;
    ASSERT_TRUE(advanceUntil([&] { return !(enemy = livingEnemy(health)).empty(); }));
    ASSERT_TRUE(placeAtTenMetres(enemy));

    // The first shots hit.
    send(R"({"cmd":"press","button":"Fire1"})");
    bool hit = false;
    for (int i = 0; i < 30 && !hit; ++i) {
        hit = aimAt(enemy) < health;
        if (!hit) send(R"({"cmd":"advance","frames":10})");
    }
    EXPECT_TRUE(hit);

    // The trigger held empties the magazine, and the weapon reloads by itself from its reserve.
    bool sawEmpty = false, sawReload = false, refilled = false;
    int reserveLeft = reserve;
    for (int i = 0; i < 200 && !refilled; ++i) {
        keepPlayerStanding();
        send(R"({"cmd":"advance","frames":10})");
        const Json w = weapon();
        ASSERT_TRUE(w.get("currentammo")) << "the player went down: " << send(R"({"cmd":"level"})").dump();
        refilled = sawEmpty && number(w, "currentammo") > 0;
        sawEmpty |= number(w, "currentammo") == 0;
        sawReload |= w.get("reloading")->asBool();
        reserveLeft = number(w, "ammo");
    }
    send(R"({"cmd":"release","button":"Fire1"})");
    EXPECT_TRUE(sawEmpty);
    EXPECT_TRUE(sawReload);
    EXPECT_TRUE(refilled);
    EXPECT_LT(reserveLeft, reserve);
}

std::string rowName(const ::testing::TestParamInfo<int>& info) {
    std::string name = scenes::weaponByNumber(info.param)->name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return std::to_string(info.param) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(WeaponTable, EachFirearmRow, ::testing::ValuesIn(firearms()), rowName);

}  // namespace
