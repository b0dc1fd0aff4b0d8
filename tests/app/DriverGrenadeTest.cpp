// Through the driver on the first map: a grenade thrown at a group of soldiers kills those inside its
// blast, throws their bodies, and the weapon pick-up that a fallen soldier leaves is walked over and
// taken.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/DriverScript.h"
#include "app/Json.h"
#include "platform/testing/TestWorld.h"
#include "scenes/SceneCatalog.h"

namespace {

using app::Json;

// The fixture is also the script that talks to the driver, so send() passes each line straight to
// driver.handle in this process. The helpers read the world only through "tree" answers, and each
// call asks again. What they return is therefore a snapshot, out of date after the next advance.
class DriverGrenade : public ::testing::Test, public app::testing::DriverScript {
public:
    // The base is built before `driver` exists, so the lambda captures `this` and reaches the
    // driver only when a line is sent. Nothing may be sent until construction is over.
    DriverGrenade() : DriverScript([this](const std::string& line) { return driver.handle(line); }) {}

    // Declared before `driver`, which is built from its world and must be destroyed first.
    platform::testing::TestWorld t;
    app::Driver driver{t.world};

    void SetUp() override { scenes::registerAll(t.world); }

    // An object whose answer has no "health" keeps 0 here, so 0 alone does not mean a fallen
    // soldier.
    struct Seen {
        std::string path;
        double x = 0, y = 0, z = 0;
        double health = 0;
        bool active = false;
    };
    static Seen seen(const Json& o) {
        Seen s;
        s.path = o.get("path")->asString();
        const auto& p = o.get("position")->items();
        s.x = p[0].asNumber();
        s.y = p[1].asNumber();
        s.z = p[2].asNumber();
        if (const Json* h = o.get("health")) s.health = h->asNumber();
        s.active = o.get("activeSelf")->asBool();
        return s;
    }
    // `filter` is pasted in behind the command name, so a filter has to bring its own leading
    // comma.
    std::vector<Seen> tree(const std::string& filter = "") {
        std::vector<Seen> out;
        const Json answer = send(R"({"cmd":"tree")" + filter + "}");
        for (const Json& o : answer.get("objects")->items()) out.push_back(seen(o));
        return out;
    }
    std::vector<Seen> livingEnemies() {
        std::vector<Seen> out;
        const Json answer = send(R"({"cmd":"tree","tag":"Enemy"})");
        for (const Json& o : answer.get("objects")->items())
            if (o.get("active")->asBool() && o.get("health") && o.get("health")->asNumber() > 0) out.push_back(seen(o));
        return out;
    }
    // A soldier that is no longer listed also gives 0, so a body already removed counts as dead.
    double healthOf(const std::string& path) {
        const Json answer = send(R"({"cmd":"tree","tag":"Enemy"})");
        for (const Json& o : answer.get("objects")->items())
            if (o.get("path")->asString() == path && o.get("health")) return o.get("health")->asNumber();
        return 0;
    }
    // The first object whose name ends with `suffix`.
    bool find(const std::string& suffix, Seen& out, bool activeOnly = true) {
        // On a miss `out` keeps its old value. `activeOnly` looks at the object's own activeSelf.
        for (const Seen& s : tree())
            if (s.path.ends_with(suffix) && (s.active || !activeOnly)) {
                out = s;
                return true;
            }
        return false;
    }
    static std::string at(double x, double y, double z) {
        return "[" + Json(x).dump() + "," + Json(y).dump() + "," + Json(z).dump() + "]";
    }
    // Horizontal distances of a soldier's parts from a point.
    std::map<std::string, double> partsFrom(const std::string& soldier, double x, double z) {
        // Keyed by path, so that the same part can be compared before and after the blast. Height
        // is left out: a part 3 off in x and 4 in z is at 5, however high it flies.
        std::map<std::string, double> out;
        const Json answer = send(R"({"cmd":"tree","under":")" + soldier + R"("})");
        for (const Json& o : answer.get("objects")->items()) {
            const Seen s = seen(o);
            out[s.path] = std::hypot(s.x - x, s.z - z);
        }
        return out;
    }
};

TEST_F(DriverGrenade, AGrenadeKillsTheSoldiersInItsBlastThrowsThemAndTheirPickUpIsTaken) {
    // A level without placed levels: its fallen soldiers go ragdoll.
    send(R"({"cmd":"start","mode":0,"map":0,"level":10})");
    send(R"({"cmd":"advance","seconds":5})");
    std::vector<Seen> enemies;
    // The predicate stores the list it tested, so enemies[0] and enemies[1] exist from here on.
    ASSERT_TRUE(advanceUntil([&] { return (enemies = livingEnemies()).size() >= 2; }))
        << "fewer than two soldiers came";

    // The throw, along a line of sight with room ahead.
    bool open = false;
    for (double yaw : {0, 90, 180, 270, 45, 135, 225, 315}) {
        if (send(R"({"cmd":"look","yaw":)" + Json(yaw).dump() + R"(,"pitch":0})").get("sight")->asNumber() >= 20) {
            open = true;
            break;
        }
    }
    ASSERT_TRUE(open);
    send(R"({"cmd":"look","yaw":0,"pitch":20})");
    send(R"({"cmd":"press","button":"ThrowGrenade","group":"crossplatform"})");
    // The button stays down for two frames before its release, so the game runs with it pressed.
    send(R"({"cmd":"advance","frames":2})");
    send(R"({"cmd":"release","button":"ThrowGrenade","group":"crossplatform"})");
    Seen grenade;
    ASSERT_TRUE(advanceUntil([&] { return find("HandGrenade(Clone)", grenade); }, 30)) << "no grenade left the hand";

    // The two soldiers gathered where it lies, just before it goes off.
    send(R"({"cmd":"advance","seconds":1.6})");
    // Looked up again because the grenade has moved since it was first seen.
    ASSERT_TRUE(find("HandGrenade(Clone)", grenade));
    const double gx = grenade.x, gz = grenade.z;
    // The soldiers go on opposite sides of the grenade, at 1.0 and about 1.12 from it (1.0 across,
    // 0.5 along).
    send(R"({"cmd":"place","path":")" + enemies[0].path + R"(","at":)" + at(gx + 1.0, 0.0, gz) + "}");
    send(R"({"cmd":"place","path":")" + enemies[1].path + R"(","at":)" + at(gx - 1.0, 0.0, gz + 0.5) + "}");
    send(R"({"cmd":"advance","frames":1})");
    // The baseline is taken one frame after the placing and before the blast. Taken earlier, it
    // would count the move to the grenade as a throw.
    const auto before = partsFrom(enemies[0].path, gx, gz);
    // The blast is noticed by the grenade no longer being found as an active object, within 100
    // frames.
    ASSERT_TRUE(advanceUntil([&] { Seen g; return !find("HandGrenade(Clone)", g); }, 10));
    send(R"({"cmd":"advance","frames":20})");

    EXPECT_LE(healthOf(enemies[0].path), 0);
    EXPECT_LE(healthOf(enemies[1].path), 0);
    // The body's parts fly outward from the blast.
    double farthest = 0;
    // Measures the largest gain in distance: a part at 1.0 before and 1.5 after gives 0.5, which
    // passes the 0.3 below. Parts that moved inward leave it at 0, and paths without a baseline
    // are skipped.
    for (const auto& [path, d] : partsFrom(enemies[0].path, gx, gz))
        if (before.count(path)) farthest = std::max(farthest, d - before.at(path));
    EXPECT_GT(farthest, 0.3) << "no part of the body was thrown";

    // The fallen soldiers' weapon pick-up: walked to and taken.
    Seen pickUp;
    ASSERT_TRUE(find("PickUpHolder/WeaponPickUp", pickUp)) << "no pick-up was left";
    bool taken = false;
    // At most 60 rounds of ten frames. The heading is set anew each round, so the walk corrects
    // itself as the player nears the pick-up.
    for (int i = 0; i < 60 && !taken; ++i) {
        send(R"({"cmd":"look","at":)" + at(pickUp.x, pickUp.y + 1.6, pickUp.z) + "}");
        send(R"({"cmd":"axis","name":"Vertical","value":1})");
        send(R"({"cmd":"advance","frames":10})");
        Seen still;
        taken = !find("PickUpHolder/WeaponPickUp", still);
    }
    // An axis value is set by command, so it is put back to 0 whether or not the pick-up was
    // taken.
    send(R"({"cmd":"axis","name":"Vertical","value":0})");
    EXPECT_TRUE(taken) << "the pick-up was never taken";
}

}  // namespace
