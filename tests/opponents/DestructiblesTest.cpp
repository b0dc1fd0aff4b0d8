// The first map's destructibles: barrels, cars and jeeps worn down by the player's shots, their
// blasts and wrecks, and a barrel standing without a stand.
#include "SoldierFixture.h"
#include "opponents/BarrelExplotionHandlerScript.h"
#include "opponents/ObjToExplodeScript.h"
#include "platform/effects/MeshShatter.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/ExplosionTemplates.h"
#include "scenes/Map1Props.h"

namespace opponents::testing {
namespace {

// Wears down props of the first map by calling their damage method directly, then looks at what is
// left: stands switched off, copies of blasts and wrecks, shatter requests and a soldier's health.
// A map prop's handler sits below a named stand, and the stand's active flag tells the tests that
// the prop has blown. A few frames run before copies are examined, so that the blast can act on
// bodies and soldiers.
class Destructibles : public SoldierFixture {
public:
    BarrelExplotionHandlerScript& handlerOf(const char* stand) {
        GameObject* o = t.world.find(stand);
        EXPECT_NE(o, nullptr) << stand;
        return *o->getComponentInChildren<BarrelExplotionHandlerScript>();
    }
    int hitsToBlow(BarrelExplotionHandlerScript& h) {
        int hits = 0;
        // The handler must have a parent, so this helper does not suit a barrel that stands alone.
        GameObject& stand = h.transform().parent()->gameObject();
        // The limit ends the loop for a prop that does not blow; the returned 20 then fails the
        // caller's comparison. The hit that blows the prop is counted, and a stand already
        // switched off gives 0.
        while (stand.activeSelf() && hits < 20) {
            h.DoDamageExplodeBarrel();
            ++hits;
        }
        return hits;
    }
};

TEST_F(Destructibles, ABarrelBlowsOnItsThirdHitAndItsBlastKillsTheSoldierBesideIt) {
    play(0, 0);
    auto& barrel = handlerOf("BarrelStand0");
    Soldier s = spawn(scenes::kRifleSoldier, barrel.transform().position() + Vec3(1.5f, 0, 0));
    t.frame();
    // The service counts requests for the whole world, so the test compares with the count just
    // before the hits and not with a fixed number.
    const size_t shattered = t.world.service<platform::MeshShatter>().requestCount();
    EXPECT_EQ(hitsToBlow(barrel), 3);
    EXPECT_EQ(t.world.service<platform::MeshShatter>().requestCount(), shattered + 1);
    t.frames(2);
    EXPECT_EQ(copies(scenes::kBarrelExplosion).size(), 1u);
    EXPECT_LE(s.health->health, 0.0f);
}

// A car takes five hits and leaves a wreck whose loose parts fly off; a jeep takes four and its wreck
// is flung up, then removed.
TEST_F(Destructibles, ACarAndAJeepWreck) {
    play(0, 0);
    auto& car = handlerOf("Car0");
    const Vec3 carAt = car.transform().position();
    EXPECT_EQ(hitsToBlow(car), 5);
    t.frames(3);
    std::vector<GameObject*> wrecks = copies(scenes::kCarWreck);
    ASSERT_EQ(wrecks.size(), 1u);
    // The wreck itself stays within a centimetre of where the car stood, while its bonnet, a body
    // of its own, is already moving.
    EXPECT_LT(glm::distance(wrecks[0]->transform().position(), carAt), 0.01f);
    auto* bonnet = wrecks[0]->transform().find("Bonnet")->gameObject().getComponent<platform::Rigidbody>();
    EXPECT_GT(glm::length(bonnet->velocity()), 1.0f);
    EXPECT_TRUE(t.log().contains("Explode!"));

    auto& jeep = handlerOf("Jeep0");
    EXPECT_EQ(hitsToBlow(jeep), 4);
    t.frames(3);
    std::vector<GameObject*> jeeps = copies(scenes::kJeepWreck);
    ASSERT_EQ(jeeps.size(), 1u);
    // The wreck is destroyed while the test still holds it. A Ref turns false then, where the
    // plain pointer from the list would dangle.
    const Ref<GameObject> jeepWreck(jeeps[0]);
    EXPECT_GT(jeepWreck->getComponent<platform::Rigidbody>()->velocity().y, 1.0f);
    t.seconds(6.1);
    EXPECT_FALSE(jeepWreck);
}

TEST_F(Destructibles, ABarrelWithoutAStandSwitchesItselfOff) {
    play(0, 0);
    GameObject& barrel = t.object("LoneBarrel");
    auto& h = barrel.addComponent<BarrelExplotionHandlerScript>();
    h.explosion = scenes::kBarrelExplosion;
    h.isExplodeable = false;
    // One hit of 20 is enough from here. With no parent to switch off, the handler has to switch
    // off its own object.
    h.health = 10.0f;
    h.DoDamageExplodeBarrel();
    EXPECT_FALSE(barrel.activeSelf());
}

TEST_F(Destructibles, AnObjectToExplodeShowsItsPartsAndShattersOnDemand) {
    play(0, 0);
    GameObject& holder = t.object("Holder");
    // The holder stays off while the script's fields are filled in. Switching it on runs the
    // start-up work, which needs the list of parts to be complete by then.
    holder.setActive(false);
    GameObject& target = t.object("Glass");
    GameObject& part = t.object("Part");
    part.setActive(false);
    auto& script = holder.addComponent<ObjToExplodeScript>();
    script.objToExplode = &target;
    script.objToEnableOnStart = {&part};
    holder.setActive(true);
    EXPECT_TRUE(part.activeSelf());
    const size_t before = t.world.service<platform::MeshShatter>().requestCount();
    script.ExplodeObjMesh();
    EXPECT_EQ(t.world.service<platform::MeshShatter>().requestCount(), before + 1);
    EXPECT_EQ(t.world.service<platform::MeshShatter>().requests().back().name, "Glass");
}

}  // namespace
}  // namespace opponents::testing
