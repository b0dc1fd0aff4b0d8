// Grenades on the first map: the thrown grenade's fuse and blast, and the on-screen grenade button
// with its count and its cool-down in real time.
#include "PickUpLevel.h"
#include "opponents/explosionForce.h"
#include "platform/services/PreferenceStore.h"
#include "player/GrenadeHandlerScript.h"
#include "player/grenade.h"
#include "player/throwgrenade.h"
#include "progress/SavedKeys.h"
#include "scenes/ExplosionTemplates.h"
#include "scenes/PlayerWeapons.h"

namespace player::testing {
namespace {

namespace keys = progress::keys;

TEST_F(PickUpLevel, AThrownGrenadeGoesOffOnItsFuseAndIsGone) {
    play(0, 0);
    t.seconds(1.0);
    auto* thrower = t.world.findObjectOfType<throwgrenade>(true);
    ASSERT_NE(thrower, nullptr);
    const int carried = carrier().grenade;
    // The firearm's grenade move, as the on-screen button gives it.
    t.press("ThrowGrenade", platform::InputGroup::CrossPlatform);
    t.frame();
    t.release("ThrowGrenade", platform::InputGroup::CrossPlatform);
    ASSERT_TRUE(t.until([&] { return carrier().grenade == carried - 1; }, 120));
    ASSERT_TRUE(t.until([&] { return !copies(scenes::kHandGrenadeTemplate).empty(); }, 120));
    std::vector<GameObject*> thrown = copies(scenes::kHandGrenadeTemplate);
    ASSERT_EQ(thrown.size(), 1u);
    const Ref<GameObject> live(thrown[0]);
    EXPECT_TRUE(copies(scenes::kGrenadeExplosion).empty());
    t.seconds(live->getComponent<grenade>()->waitTime - 0.2);
    ASSERT_TRUE(live);
    Vec3 lastSeen = live->transform().position();
    for (int i = 0; i < 30 && live; ++i) {
        lastSeen = live->transform().position();
        t.frame();
    }
    EXPECT_FALSE(live);
    std::vector<GameObject*> blasts = copies(scenes::kGrenadeExplosion);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_LT(glm::distance(blasts[0]->transform().position(), lastSeen), 0.5f);
}

// A grenade's hit points fall with "Damage" and nothing else happens to it.
TEST_F(PickUpLevel, DamageOnlyWearsTheGrenadesHitPoints) {
    play(0, 0);
    GameObject* g = t.world.instantiate(scenes::kHandGrenadeTemplate, {0, 5, 0}, platform::Quat(1, 0, 0, 0));
    t.world.sendMessageUpwards(*g, "Damage", 80.0f);
    EXPECT_FLOAT_EQ(g->getComponent<grenade>()->hitpoints, -30.0f);
    EXPECT_TRUE(g->activeSelf());
}

class GrenadeButton : public PickUpLevel {
public:
    GrenadeHandlerScript& button() { return *t.world.findObjectOfType<GrenadeHandlerScript>(); }
    bool ready() { return button().btnGrenade->interactable && !button().grenadeBlocker->activeSelf(); }
};

// The cool-down runs in real time: the game nearly frozen does not hold it up.
TEST_F(GrenadeButton, TheCoolDownTakesAboutFourRealSecondsAndEndsReadyWhileGrenadesAreLeft) {
    platform::prefs().setInt(keys::GrenadeCounter, 2);
    play(0, 0);
    EXPECT_EQ(button().grenadeCounterTM->text, "2");
    EXPECT_TRUE(ready());
    t.time().setTimeScale(0.00001f);
    button().OnGrenadeClick();
    EXPECT_EQ(button().grenadeCounterTM->text, "1");
    EXPECT_FALSE(ready());
    EXPECT_FLOAT_EQ(button().filler->fillAmount(), 0.0f);
    t.seconds(2.0);
    EXPECT_NEAR(button().filler->fillAmount(), 0.45f, 0.1f);
    EXPECT_FALSE(ready());
    t.seconds(3.0);
    EXPECT_TRUE(ready());
    EXPECT_FLOAT_EQ(button().filler->fillAmount(), 1.0f);

    // The last grenade: the ring still runs, and the button ends switched off.
    button().OnGrenadeClick();
    t.seconds(5.0);
    EXPECT_EQ(button().grenadeCounterTM->text, "0");
    EXPECT_FALSE(ready());
    EXPECT_FLOAT_EQ(button().filler->fillAmount(), 0.0f);
    // Throwing leaves the saved count alone.
    EXPECT_EQ(platform::prefs().getInt(keys::GrenadeCounter), 2);
}

// A button hidden during its cool-down, shown again with grenades left, is ready.
TEST_F(GrenadeButton, ShownAgainWithGrenadesLeftItIsReady) {
    platform::prefs().setInt(keys::GrenadeCounter, 3);
    play(0, 0);
    button().OnGrenadeClick();
    t.seconds(1.0);
    GameObject& o = button().gameObject();
    o.setActive(false);
    t.seconds(5.0);
    o.setActive(true);
    EXPECT_TRUE(ready());
    EXPECT_EQ(button().grenadeCounter, 3);  // a new showing reads the saved count

    platform::prefs().setInt(keys::GrenadeCounter, 0);
    o.setActive(false);
    o.setActive(true);
    EXPECT_FALSE(ready());
}

}  // namespace
}  // namespace player::testing
