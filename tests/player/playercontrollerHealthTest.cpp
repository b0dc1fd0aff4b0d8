// The player's health: regeneration, the read-out, damage with its sounds, flash and shake, the
// boss-cutscene shield, health kits, syringes and the survival health.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "audio/SoundHandlerScript.h"
#include "levelplay/SoloModeHandlerScript.h"
#include "platform/effects/CameraShake.h"
#include "platform/ui/Image.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "player/CamersShaker.h"
#include "progress/SavedKeys.h"

namespace player::testing {
namespace {

// Records the recoil requests that reach the camera.
class RecoilSpy : public platform::Behaviour {
public:
    // Registers the handler by name, so a "dorecoil" message sent to the object this sits on is
    // recorded here.
    RecoilSpy() { answer("dorecoil", &RecoilSpy::dorecoil); }
    std::vector<float> requests;
    void dorecoil(float r) { requests.push_back(r); }
};

class Health : public PlayerFixture {
protected:
    platform::AudioClips& clips = t.world.service<platform::AudioClips>();
    audio::SoundHandlerScript* director = nullptr;

    // The sound director is complete before the player spawns, and settling first keeps the tests
    // from starting in the middle of a fall.
    void SetUp() override {
        PlayerFixture::SetUp();
        GameObject& d = t.object("SoundHandler");
        director = &d.addComponent<audio::SoundHandlerScript>();
        director->bgSource = d.addComponent<platform::AudioSource>();
        director->otherSource = d.addComponent<platform::AudioSource>();
        director->lowHealthVO = clips.add("lowHealth", 1.0f);
        spawn();
        settle();
    }
    std::string shown() { return pc->healthtext->text; }
    float bar() { return pc->healthBar->fillAmount(); }
    // Counts the clips played since the last clearPlays() whose name begins with "hurt"; rfind
    // with position 0 matches only at the start of the name.
    int hurtSounds() {
        int n = 0;
        for (const auto& p : audio.plays())
            if (p.clip.rfind("hurt", 0) == 0) ++n;
        return n;
    }
};

TEST_F(Health, RegeneratesFromOnePercentToFullInAboutTenSeconds) {
    // 10 of 1000 is one percent. At 100 points a second the missing 990 take 9.9 s, so 9.8 s is
    // still short and 10 s is enough.
    pc->hitpoints = 10.0f;
    t.seconds(9.8);
    EXPECT_LT(pc->hitpoints, 1000.0f);
    t.seconds(0.2);
    EXPECT_GE(pc->hitpoints, 1000.0f);
    EXPECT_LE(pc->hitpoints, 1000.0f + 100.0f * kDt) << "one frame may overshoot, then it stops";
    // The value may rest slightly above 1000. Regeneration adds nothing once the maximum is
    // reached, so even that overshoot must stay exactly as it is.
    const float top = pc->hitpoints;
    t.seconds(1.0);
    EXPECT_EQ(pc->hitpoints, top);
    EXPECT_EQ(shown(), "100");
    EXPECT_FLOAT_EQ(bar(), 1.0f);
}

TEST_F(Health, TheReadOutRoundsHalvesToEven) {
    struct Case {
        float hitpoints;
        const char* text;
        float bar;
    };
    // The read-out is the hit points divided by 10, with ties going to the even number: 125 gives
    // 12.5 and shows 12, 135 gives 13.5 and shows 14. The bar follows the rounded number, 0.12 and
    // not 0.125, and stops at 0 when the text goes negative.
    for (Case c : {Case{125.0f, "12", 0.12f}, Case{135.0f, "14", 0.14f}, Case{574.0f, "57", 0.57f},
                   Case{-30.0f, "-3", 0.0f}}) {
        SCOPED_TRACE(c.text);
        // Ten points extra, which the hit on the next line takes off again, so the read-out is
        // refreshed at exactly the case's value.
        pc->hitpoints = c.hitpoints + 10.0f;
        pc->Damage(10.0f);  // refreshes the read-out
        EXPECT_EQ(shown(), c.text);
        EXPECT_NEAR(bar(), c.bar, 1e-5f);
    }
    // Each frame refreshes it after the regeneration.
    pc->hitpoints = 125.0f;
    // With regeneration on, the frame would lift 12.5 slightly above the tie and the text would
    // read 13.
    pc->regen = 0.0f;
    t.frame();
    EXPECT_EQ(shown(), "12");
}

TEST_F(Health, DamageHurtsWithAHurtSoundAndARecoilRequest) {
    auto& spy = camera->addComponent<RecoilSpy>();
    pc->regen = 0.0f;
    audio.clearPlays();
    const std::string firstBefore = pc->hurtsounds[0].name;
    pc->Damage(300.0f);
    EXPECT_FLOAT_EQ(pc->hitpoints, 700.0f);
    EXPECT_EQ(shown(), "70");
    ASSERT_EQ(spy.requests.size(), 1u);
    EXPECT_FLOAT_EQ(spy.requests[0], 100.0f);

    auto* body = pc->myAudioSource2.get();
    ASSERT_EQ(hurtSounds(), 1);
    EXPECT_EQ(pc->hurtsounds[0].name, audio.plays().back().clip) << "the clip just played moves to slot 0";
    // Slot 0 is left out of the draw, so even the first hurt sound differs from the clip that
    // stood there at the start.
    EXPECT_NE(pc->hurtsounds[0].name, firstBefore);
    EXPECT_GE(body->pitch, 0.9f);
    EXPECT_LE(body->pitch, 1.0f);
    // Each hurt halves the volume the source already has: 0.5 after this one and 0.25 after the
    // next.
    EXPECT_FLOAT_EQ(body->volume, 0.5f);

    // The clip in slot 0 is never picked next; the halving goes on from hurt to hurt.
    t.seconds(1.0);
    const std::string last = pc->hurtsounds[0].name;
    pc->Damage(10.0f);
    ASSERT_EQ(hurtSounds(), 2);
    EXPECT_NE(audio.plays().back().clip, last);
    EXPECT_FLOAT_EQ(body->volume, 0.25f);
}

TEST_F(Health, FootstepsAndAPlayerAlreadyBelowZeroMakeNoHurtSound) {
    pc->regen = 0.0f;
    // Walking starts the footstep loop on the other audio source. While it plays, a hit still
    // costs hit points but makes no hurt sound.
    stick(0, 1);
    t.frames(3);
    ASSERT_TRUE(pc->myAudioSource->isPlaying());
    audio.clearPlays();
    pc->Damage(10.0f);
    EXPECT_EQ(hurtSounds(), 0);
    EXPECT_FLOAT_EQ(pc->hitpoints, 990.0f);

    // The footsteps are stopped first, so the silence of the next hit can only come from the hit
    // points being below zero already.
    stick(0, 0);
    t.frames(2);
    pc->hitpoints = -1.0f;
    pc->Damage(1.0f);
    EXPECT_EQ(hurtSounds(), 0);
}

TEST_F(Health, AHitFromFifteenPercentToBelowZeroStillHurtsAndCallsForHelp) {
    // 150 of 1000 is fifteen percent. The hit of 200 leaves -50, shown as -5, yet the hurt sound
    // and the low-health call still play because the player was above zero when it landed.
    pc->hitpoints = 150.0f;
    audio.clearPlays();
    pc->Damage(200.0f);
    EXPECT_EQ(hurtSounds(), 1) << "decided on the hit points before the hit";
    EXPECT_EQ(audio.playCount("lowHealth"), 1);
    EXPECT_EQ(shown(), "-5");
    // Death is handled in the player's next frame and not inside Damage, so the read-out could
    // still be checked above. Afterwards the player reference tests false because the object is
    // gone.
    t.frame();
    EXPECT_TRUE(t.log().contains("Solo Die!"));
    EXPECT_FALSE(player);
}

TEST_F(Health, NothingHurtsWhileABossCutscenePlays) {
    GameObject& cutscene = t.object("BossCutscene");
    cutscene.setTag("bossCutscene");
    // The cutscene counts as playing while the tagged object has an active child. Switching this
    // child off ends the shield although the parent stays active.
    GameObject& shots = t.object("Shots", &cutscene);
    auto& spy = camera->addComponent<RecoilSpy>();
    audio.clearPlays();
    t.world.random().setSeed(9);
    pc->Damage(500.0f);
    EXPECT_FLOAT_EQ(pc->hitpoints, 1000.0f);
    EXPECT_EQ(hurtSounds(), 0);
    EXPECT_TRUE(spy.requests.empty());
    // Both generators started from seed 9. If Damage had drawn even one number, the world's would
    // be a step ahead and the two values would differ.
    EXPECT_EQ(t.world.random().next(), platform::Random(9).next()) << "not even a random draw";

    shots.setActive(false);  // the cutscene is over
    pc->Damage(500.0f);
    EXPECT_FLOAT_EQ(pc->hitpoints, 500.0f);
}

TEST_F(Health, SomeHitsShakeTheCameraAndThePainFlashIsReplacedByItsFadeOut) {
    auto& shakerObject = t.object("Shaker");
    shakerObject.transform().setPosition({0, 1.75f, 9});
    auto& shaker = shakerObject.addComponent<CamersShaker>();
    ASSERT_EQ(CamersShaker::Insatnce.get(), &shaker);
    auto* receiver = camera->getComponent<platform::CameraShake>();
    t.seconds(1.1);
    ASSERT_EQ(receiver->inducedCount(), 1u) << "the shaker shakes once when it starts";
    // The strength falls off with the square of the distance: at 9 units out of 45 it is 0.6 * (1
    // - 0.04) = 0.576.
    EXPECT_NEAR(receiver->induced().back(), 0.6f * (1.0f - (9.0f / 45.0f) * (9.0f / 45.0f)), 1e-3f);

    pc->regen = 0.0f;
    float brightest = 0.0f;
    // Sixty hits of one point leave the player far from death, and at 9 in 49 about 11 of them
    // should shake. The wide bounds below allow for chance.
    for (int i = 0; i < 60; ++i) {
        pc->Damage(1.0f);
        t.frame();
        // The w of the colour is its opacity. Keeping the largest value over all frames would
        // catch a flash that lasted for just one of them.
        brightest = std::max(brightest, pc->painflashtexture->color.w);
    }
    t.seconds(1.1);
    // The shake from the shaker's own start is taken off, so only those caused by hits remain.
    const size_t shakes = receiver->inducedCount() - 1;
    EXPECT_GT(shakes, 0u) << "about 9 hits in 49 shake";
    EXPECT_LT(shakes, 30u);
    EXPECT_FLOAT_EQ(brightest, 0.0f) << "the fade-in is replaced at once by the fade-out";
}

TEST_F(Health, HealthKitsAreKeptAtFullHealthAndHealAFifthOtherwise) {
    pc->regen = 0.0f;
    ASSERT_EQ(pc->healthKitAmount, 2);
    pc->UseHealthKit();
    EXPECT_EQ(pc->healthKitAmount, 2);
    pc->hitpoints = 500.0f;
    pc->UseHealthKit();
    EXPECT_EQ(pc->healthKitAmount, 1);
    // A kit heals a fifth of the maximum, 200 of 1000. From 950 that would make 1150, which is cut
    // to 1000 further down, and the kit is spent all the same.
    EXPECT_FLOAT_EQ(pc->hitpoints, 700.0f);
    EXPECT_EQ(shown(), "70");
    EXPECT_EQ(pc->healthKitAmountText->text, "1");
    pc->hitpoints = 950.0f;
    pc->UseHealthKit();
    EXPECT_FLOAT_EQ(pc->hitpoints, 1000.0f) << "never above the maximum";
    EXPECT_EQ(pc->healthKitAmount, 0);
    pc->hitpoints = 100.0f;
    pc->UseHealthKit();
    EXPECT_FLOAT_EQ(pc->hitpoints, 100.0f) << "none left";
    pc->IncrementHealthKit();
    EXPECT_EQ(pc->healthKitAmount, 1);
    EXPECT_EQ(pc->healthKitAmountText->text, "1");
}

TEST_F(Health, InATeamMatchTheKitBarUsesTheMatchDividerAndTheFrameBarUsesAHundred) {
    pc->maxhitpoints = 100.0f;
    pc->hitpoints = 30.0f;
    pc->playerHealthDiveder = 10.0f;
    pc->regen = 0.0f;
    // Emptied first, so a full bar afterwards proves that UseHealthKit itself wrote it.
    pc->healthBar->setFillAmount(0.0f);
    // A fifth of 100 is 20, so 30 becomes 50. The kit divides by the match's 10 and gets 5, which
    // the bar limits to 1; the next frame divides by 100 and sets 0.5.
    pc->UseHealthKit();
    EXPECT_EQ(shown(), "50");
    EXPECT_FLOAT_EQ(bar(), 1.0f) << "50 / 10, kept within the bar";
    t.frame();
    EXPECT_FLOAT_EQ(bar(), 0.5f);
}

TEST_F(Health, TheSyringeIsUsedUpEvenWhenItCannotHeal) {
    EXPECT_EQ(pc->syringeAmount, 0);
    EXPECT_EQ(pc->syringeAmountText->text, "0");
    pc->AddSyringe();
    pc->AddSyringe();
    EXPECT_EQ(pc->syringeAmountText->text, "2");
    // One syringe is spent although nothing can be healed, and the carrier never switches to it.
    pc->useSyringe();  // at full health
    EXPECT_EQ(pc->syringeAmount, 1);
    EXPECT_FALSE(carrier->usingSyringe);
    pc->SubtractSyringe();
    // The count is already 0 here, and it must not go negative.
    pc->SubtractSyringe();
    EXPECT_EQ(pc->syringeAmount, 0);
    EXPECT_EQ(pc->syringeAmountText->text, "0");
}

TEST_F(Health, ASurvivalLevelGivesTheFullThousandTwoSecondsAfterTheStart) {
    GameObject& flowObject = t.object("SurvivalFlow");
    // Inactive while the flag is set, so the component first runs with isLastManStanding already
    // true.
    flowObject.setActive(false);
    flowObject.addComponent<levelplay::SoloModeHandlerScript>().isLastManStanding = true;
    flowObject.setActive(true);
    // The fixture's own player spawned before the survival flow existed, so a second one is needed
    // that starts with it in place. Its 100 points make the later jump to 1000 visible.
    GameObject* second = t.world.instantiate(scenes::kPlayerTemplate, {5, 0, 0}, Quat(1, 0, 0, 0));
    auto* other = second->getComponent<playercontroller>();
    other->maxhitpoints = other->hitpoints = 100.0f;
    t.seconds(1.9);
    EXPECT_FLOAT_EQ(other->maxhitpoints, 100.0f);
    t.seconds(0.2);
    EXPECT_FLOAT_EQ(other->maxhitpoints, 1000.0f);
    EXPECT_GE(other->hitpoints, 1000.0f);
}

// A carrier with its 34 weapon objects, built before it wakes.
class Syringe : public PlayerFixture {
protected:
    std::vector<Ref<GameObject>> weapons;
    // The saved weapon is set before the build, and the weapon list is filled inside it, so the
    // carrier finds both when it wakes. The second of waiting lets weapon 17 come out.
    void SetUp() override {
        PlayerFixture::SetUp();
        t.world.service<platform::PreferenceStore>().setInt(progress::keys::EquipWeapon, 17);
        t.build([&] {
            player = t.world.instantiate(scenes::kPlayerTemplate, Vec3(0.0f), Quat(1, 0, 0, 0));
            auto* c = player->getComponent<weaponselector>();
            for (int i = 0; i < 34; ++i) weapons.emplace_back(&t.object("Weapon" + std::to_string(i), player.get()));
            c->Weapons = weapons;
        });
        take();
        t.seconds(1.0);
    }
    bool shows(int n) { return weapons[static_cast<size_t>(n)]->activeSelf(); }
};

TEST_F(Syringe, ShowsTheSyringeForFourSecondsThenHealsAndDrawsTheWeaponAgain) {
    ASSERT_TRUE(shows(17));
    pc->regen = 0.0f;
    pc->hitpoints = 400.0f;
    pc->AddSyringe();
    pc->useSyringe();
    EXPECT_EQ(pc->syringeAmount, 0);
    EXPECT_TRUE(carrier->usingSyringe);
    EXPECT_EQ(carrier->currentweapon, weaponselector::kSyringe);
    t.seconds(1.0);
    EXPECT_TRUE(shows(weaponselector::kSyringe));
    EXPECT_FALSE(shows(17));
    EXPECT_FLOAT_EQ(pc->hitpoints, 400.0f);

    // A second syringe during the first is lost without a second heal.
    pc->AddSyringe();
    pc->useSyringe();
    EXPECT_EQ(pc->syringeAmount, 0);

    // 4.1 s after the first use, just past its four seconds. The heal is 200, from 400 to 600; had
    // the second syringe counted too, it would be 800.
    t.seconds(3.1);
    EXPECT_FLOAT_EQ(pc->hitpoints, 600.0f);
    EXPECT_FALSE(carrier->usingSyringe);
    EXPECT_EQ(carrier->currentweapon, 17);
    t.seconds(1.0);
    EXPECT_TRUE(shows(17));
    EXPECT_FALSE(shows(weaponselector::kSyringe));
}

TEST_F(Syringe, ClimbingPutsTheWeaponAwayAndTakesItOutAgain) {
    pc->setEnabled(false);  // the carrier alone, as the ladder step drives it
    carrier->weaponIndex = 17;
    carrier->hideweapons = true;
    t.seconds(0.3);
    EXPECT_FALSE(shows(17));
    carrier->hideweapons = false;
    t.seconds(0.3);
    EXPECT_TRUE(shows(17));
}

}  // namespace
}  // namespace player::testing
