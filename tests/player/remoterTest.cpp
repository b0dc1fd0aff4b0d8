// The remote detonator on the first map's level: a charge stuck to the wall ahead or dropped to the
// ground, set off by the next press, the next charge taken into the hand, the refusals of an empty
// hand and of a second reload, and the mission detonator's end of the level, once.
#include <cmath>

#include "PickUpLevel.h"
#include "opponents/ObjToExplodeScript.h"
#include "platform/core/MathUtil.h"
#include "platform/effects/MeshShatter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Application.h"
#include "player/PlayerControllerWrapperScript.h"
#include "player/remoter.h"
#include "scenes/ExplosionTemplates.h"
#include "scenes/RemoteDetonator.h"
#include "words/Tags.h"

namespace player::testing {
namespace {

using levelplay::UIManagerScript;
using platform::InputGroup;

class Detonator : public PickUpLevel {
public:
    static constexpr int kNumber = weaponselector::kRemoteDetonator;

    remoter& det() { return *carrier().Weapons[kNumber]->getComponent<remoter>(); }
    PlayerControllerWrapperScript& wrapper() { return *L.player->getComponent<PlayerControllerWrapperScript>(); }
    platform::Transform& view() { return L.mainCamera->transform(); }

    // The level under way with the detonator drawn and its ready clip over.
    void takeUp() {
        play(0, 0);
        t.seconds(1.0);
        takeDetonator();
    }
    void takeDetonator() {
        wrapper().EquipWeapon(kNumber);
        t.seconds(1.2);
        ASSERT_EQ(carrier().WeaponsOut(), std::vector<int>{kNumber});
    }
    void pressFire() {
        t.input().press(InputGroup::Touch, "Fire1");
        t.frame();
        t.input().release(InputGroup::Touch, "Fire1");
        t.frame();
    }
    // A press, and the place clip played out.
    void placeCharge() {
        pressFire();
        t.seconds(0.85);
        ASSERT_TRUE(det().bombready);
    }
    GameObject* charge() {
        const auto found = copies(scenes::kRemoteBombTemplate);
        return found.empty() ? nullptr : found.front();
    }
    size_t blasts() { return copies(scenes::kGrenadeExplosion).size(); }

    // A wall square across the view, `distance` ahead of it.
    GameObject& wallAhead(float distance) {
        Vec3 ahead = view().forward();
        ahead.y = 0.0f;
        ahead = glm::normalize(ahead);
        GameObject& wall = t.object("Wall");
        wall.transform().setPosition(view().position() + ahead * distance);
        wall.transform().setRotation(platform::math::lookRotation(ahead));
        wall.addComponent<platform::BoxCollider>().setSize(Vec3(3.0f, 3.0f, 0.2f));
        t.frame();
        return wall;
    }
    // Turns the player to a side with nothing within 3 m along the view.
    void faceOpenGround() {
        auto& physics = t.world.service<platform::Physics>();
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
            L.player->transform().setRotation(platform::math::angleAxis(yaw, Vec3(0.0f, 1.0f, 0.0f)));
            t.frame();
            if (!physics.raycast(det().transform().position(), view().forward(), 3.0f, det().mask)) return;
        }
        FAIL() << "no open side around the player";
    }
};

TEST_F(Detonator, AChargeSticksToTheWallAheadTheNextPressSetsItOffAndTheNextChargeComesIntoTheHand) {
    takeUp();
    GameObject& wall = wallAhead(1.5f);
    const int charges = det().ammo;
    pressFire();
    t.seconds(0.45);
    ASSERT_NE(charge(), nullptr);
    Ref<GameObject> placed(charge());
    EXPECT_FALSE(det().handbomb->activeSelf());
    EXPECT_FALSE(det().bombready);
    EXPECT_EQ(det().currentammo, 0);
    t.seconds(0.4);
    EXPECT_TRUE(det().bombready);
    // On the wall's face, facing out of it, riding with it.
    EXPECT_EQ(placed->transform().parent(), &wall.transform());
    EXPECT_EQ(placed->getComponent<platform::Rigidbody>(), nullptr);
    const Vec3 facing = placed->transform().forward();
    EXPECT_GT(glm::dot(facing, -wall.transform().forward()), 0.99f);
    const float depth = glm::dot(placed->transform().position() - wall.transform().position(), -wall.transform().forward());
    EXPECT_NEAR(depth, 0.1f, 0.01f);

    pressFire();
    EXPECT_FALSE(det().bombready);
    t.seconds(0.3);
    pressFire();  // the fire clip still plays: nothing is placed
    EXPECT_TRUE(placed);
    EXPECT_EQ(blasts(), 0u);
    t.seconds(0.6);
    EXPECT_FALSE(placed);
    EXPECT_EQ(blasts(), 1u);
    EXPECT_EQ(copies(scenes::kRemoteBombTemplate).size(), 0u);

    ASSERT_TRUE(t.until([&] { return det().currentammo == 1 && !det().isreloading; }, 120));
    EXPECT_EQ(det().ammo, charges - 1);
    EXPECT_TRUE(det().handbomb->activeSelf());
    // An ordinary detonator: no pop-up, and the mission goes on with it in hand.
    EXPECT_FALSE(L.popup->activeSelf());
    EXPECT_FALSE(det().isOnce);
    EXPECT_EQ(carrier().WeaponsOut(), std::vector<int>{kNumber});
}

TEST_F(Detonator, AChargeWithNoSurfaceInReachFallsToTheGroundAndStillGoesOff) {
    takeUp();
    faceOpenGround();
    pressFire();
    t.seconds(0.45);
    Ref<GameObject> placed(charge());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform().parent(), nullptr);
    ASSERT_NE(placed->getComponent<platform::Rigidbody>(), nullptr);
    const float heldAt = placed->transform().position().y;
    t.seconds(1.0);
    EXPECT_LT(placed->transform().position().y, heldAt - 0.5f);

    pressFire();
    t.seconds(1.0);
    EXPECT_FALSE(placed);
    EXPECT_EQ(blasts(), 1u);
}

TEST_F(Detonator, WithNoChargeLeftTheFireButtonPlacesNothingAndOnlyClicks) {
    takeUp();
    det().currentammo = 0;
    det().ammo = 0;
    const int clicks = played(scenes::weaponByNumber(kNumber)->name + " empty");
    pressFire();
    t.seconds(1.0);
    EXPECT_EQ(charge(), nullptr);
    EXPECT_EQ(det().currentammo, 0);
    EXPECT_FALSE(det().bombready);
    EXPECT_EQ(played(scenes::weaponByNumber(kNumber)->name + " empty"), clicks + 1);
}

TEST_F(Detonator, AReloadHeldDownTakesOneChargeWhileItRuns) {
    takeUp();
    det().currentammo = 0;
    det().ammo = 3;
    const std::string sound = scenes::weaponByNumber(kNumber)->name + " reload";
    const int before = played(sound);
    t.input().press(InputGroup::CrossPlatform, "Reload");
    t.seconds(0.3);
    EXPECT_TRUE(det().isreloading);
    t.seconds(0.3);
    t.input().release(InputGroup::CrossPlatform, "Reload");
    t.seconds(0.5);
    EXPECT_EQ(played(sound), before + 1);
    EXPECT_EQ(det().currentammo, 1);
    EXPECT_EQ(det().ammo, 2);
    EXPECT_FALSE(det().isreloading);
}

// ---- The mission detonator ----------------------------------------------------------------------

struct MissionEnd {
    const char* how;
    bool detonated;  // set off with the fire button; else "Reload" is held with the charge placed
    friend void PrintTo(const MissionEnd& c, std::ostream* os) { *os << c.how; }
};

class MissionDetonator : public Detonator, public ::testing::WithParamInterface<MissionEnd> {
public:
    Ref<GameObject> gate;

    // The level's target behind the script object, and the detonator handed out for it.
    void missionUnderWay() {
        play(0, 0);
        t.seconds(1.0);
        gate = &t.object("Gate");
        GameObject& handler = t.object("LevelHandlerScript");
        handler.setTag(words::kLevelHandlerTag);
        handler.addComponent<opponents::ObjToExplodeScript>().objToExplode = gate;
        det().messageOnRemoteThrow = "Blow up the gate";
        takeDetonator();
    }
    size_t shattered() { return t.world.service<platform::MeshShatter>().requestCount(); }
    int vibrations() { return t.world.service<platform::Application>().vibrations(); }
};

TEST_P(MissionDetonator, TheFirstReloadBringsBackTheWeaponShattersTheTargetAndCompletesTheMissionOnce) {
    const MissionEnd& c = GetParam();
    missionUnderWay();
    const int before = wrapper().weaponToEquipID;
    ASSERT_NE(before, kNumber);
    placeCharge();
    EXPECT_TRUE(L.popup->activeSelf());
    EXPECT_EQ(L.popupText->text, "Blow up the gate");
    EXPECT_FALSE(ui().btnFire->activeSelf());
    for (auto& stick : ui().playerJoyStick) EXPECT_TRUE(stick->getComponent<platform::Image>()->enabled());
    EXPECT_EQ(shattered(), 0u);

    if (c.detonated) {
        pressFire();
    } else {
        t.input().press(InputGroup::CrossPlatform, "Reload");
        t.frame();
        t.input().release(InputGroup::CrossPlatform, "Reload");
    }
    ASSERT_TRUE(t.until([&] { return det().isOnce; }, 60));
    const double endedAt = now();
    ASSERT_EQ(shattered(), 1u);
    EXPECT_EQ(t.world.service<platform::MeshShatter>().requests().back().name, "Gate");
    EXPECT_EQ(vibrations(), 1);
    for (auto& control : L.controls) EXPECT_FALSE(control->activeSelf());
    EXPECT_TRUE(t.until([&] { return carrier().WeaponsOut() == std::vector<int>{before}; }, 120));
    t.seconds(1.0);
    EXPECT_EQ(blasts(), c.detonated ? 1u : 0u);

    // Once only: the detonator drawn again and worked again ends nothing more.
    takeDetonator();
    det().currentammo = 1;
    det().ammo = 1;
    placeCharge();
    pressFire();
    t.seconds(1.5);
    EXPECT_EQ(shattered(), 1u);
    EXPECT_EQ(vibrations(), 1);
    EXPECT_EQ(carrier().WeaponsOut(), std::vector<int>{kNumber});

    // The mission-complete screen opens 8 s after the end.
    EXPECT_FALSE(screenOpen(UIManagerScript::kMissionCompleteScreen));
    ASSERT_TRUE(t.until([&] { return screenOpen(UIManagerScript::kMissionCompleteScreen); }, 600));
    EXPECT_NEAR(now() - endedAt, 8.0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Ends, MissionDetonator,
                         ::testing::Values(MissionEnd{"ByTheDetonation", true}, MissionEnd{"ByReloadHeld", false}),
                         [](const ::testing::TestParamInfo<MissionEnd>& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace player::testing
