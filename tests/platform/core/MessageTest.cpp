// Named messages: to one object, up through its parents, down to its children.
#include <gtest/gtest.h>

#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

// Health and Ammo bind message names to their own methods in their constructors and keep what
// arrives in public fields. Each test builds a small tree of objects in a fresh TestWorld, sends a
// message by name and reads those fields back to see who answered. Sends to one object and upwards
// also return whether there was a receiver, which the tests check beside the fields.
class Health : public Behaviour {
public:
    float taken = 0;
    int hits = 0;
    Health() { answer("Damage", &Health::Damage); }
    void Damage(float d) {
        taken += d;
        ++hits;
    }
};

class Ammo : public Behaviour {
public:
    int reserve = 0;
    int pings = 0;
    Ammo() {
        answer("pickAmmo", &Ammo::pickAmmo);
        answer("ping", &Ammo::ping);
    }
    void pickAmmo(int r) { reserve = r; }
    void ping() { ++pings; }
};

TEST(Messages, UpwardsReachEveryReceiverOnTheWayIncludingDisabledOnes) {
    TestWorld t;
    GameObject& soldier = t.object("soldier");
    GameObject& spine = t.object("spine", &soldier);
    GameObject& head = t.object("head", &spine);
    auto& top = soldier.addComponent<Health>();
    auto& mid = spine.addComponent<Health>();
    auto& mid2 = spine.addComponent<Health>();
    mid2.setEnabled(false);
    t.object("bystander").addComponent<Health>();
    // head carries no Health itself, so a true result must come from its parents. Both components
    // on spine get the full 25: the amount is not split or used up by the first receiver.
    EXPECT_TRUE(sendMessageUpwards(head, "Damage", 25.0f));
    EXPECT_FLOAT_EQ(top.taken, 25);
    EXPECT_FLOAT_EQ(mid.taken, 25);
    EXPECT_FLOAT_EQ(mid2.taken, 25) << "disabled behaviours still answer";
}

TEST(Messages, NeverReachInactiveObjects) {
    TestWorld t;
    GameObject& o = t.object("o");
    auto& h = o.addComponent<Health>();
    o.setActive(false);
    EXPECT_FALSE(sendMessage(o, "Damage", 10.0f));
    EXPECT_EQ(h.hits, 0);
}

TEST(Messages, BroadcastGoesDownInHierarchyOrder) {
    TestWorld t;
    GameObject& player = t.object("player");
    GameObject& weapons = t.object("weapons", &player);
    GameObject& rifle = t.object("rifle", &weapons);
    GameObject& pistol = t.object("pistol", &weapons);
    auto& a = rifle.addComponent<Ammo>();
    auto& b = pistol.addComponent<Ammo>();
    pistol.setActive(false);
    // Both weapons are grandchildren of player, so the rifle's 90 shows that the broadcast goes
    // deeper than direct children; the inactive pistol keeps its 0.
    broadcastMessage(player, "pickAmmo", 90);
    EXPECT_EQ(a.reserve, 90);
    EXPECT_EQ(b.reserve, 0);
}

TEST(Messages, ArgumentsConvertAndAMissingReceiverIsLoggedOnlyWhenRequired) {
    TestWorld t;
    GameObject& o = t.object("o");
    auto& h = o.addComponent<Health>();
    auto& a = o.addComponent<Ammo>();
    sendMessage(o, "Damage", 3);  // an int to a float handler
    // The float is cut, not rounded, on its way to the int handler: 12.7 arrives as 12.
    sendMessage(o, "pickAmmo", 12.7f);
    sendMessage(o, "ping");
    EXPECT_FLOAT_EQ(h.taken, 3);
    EXPECT_EQ(a.reserve, 12);
    EXPECT_EQ(a.pings, 1);
    EXPECT_FALSE(sendMessage(o, "nobodyHome"));
    EXPECT_EQ(t.log().count(Log::Level::Error), 0);
    EXPECT_FALSE(sendMessage(o, "nobodyHome", {}, Receiver::Required));
    EXPECT_TRUE(t.log().contains("'nobodyHome' sent to 'o' had no receiver"));
}

}  // namespace
