// The bullet-camera kill: silence, the player swapped for the camera character, a bullet that speeds
// up in slow motion, the kill on arrival and everything back as it was.
#include <gtest/gtest.h>

#include "audio/AmbianceSoundPlayer.h"
#include "audio/SoundHandlerScript.h"
#include "levelplay/SlowmoController.h"
#include "opponents/HealthScript.h"
#include "platform/audio/Audio.h"
#include "platform/testing/TestWorld.h"
#include "player/genericShooter.h"
#include "player/weaponselector.h"

namespace levelplay {
namespace {

using platform::GameObject;
using platform::Vec3;

class BulletCamera : public ::testing::Test {
public:
    platform::testing::TestWorld t;
    audio::SoundHandlerScript* director = nullptr;
    platform::AudioSource* ambience = nullptr;
    GameObject *player = nullptr, *canvas = nullptr, *fps = nullptr, *character = nullptr, *bullet = nullptr;
    GameObject *enemy = nullptr, *head = nullptr;
    opponents::HealthScript* health = nullptr;
    SlowmoController* camera = nullptr;

    // The scene is laid out so that the flight is easy to check: spawn and head share x 0 and
    // height 1.7, which makes the path a straight line of ten units along z.
    void SetUp() override {
        GameObject& d = t.object("SoundHandler");
        director = &d.addComponent<audio::SoundHandlerScript>();
        director->bgSource = &d.addComponent<platform::AudioSource>();
        director->otherSource = &d.addComponent<platform::AudioSource>();
        // The ambience has its own source besides the director's two, so the tests check its
        // silence separately.
        GameObject& amb = t.object("Ambience");
        ambience = &amb.addComponent<platform::AudioSource>();
        amb.addComponent<audio::AmbianceSoundPlayer>();
        player = &t.object("Player");
        canvas = &t.object("PlayerCanvas");
        GameObject& rig = t.object("PlayerRig");
        // The rig's offset of 3 and the eye height of 1.6 below add up to the world position (3,
        // 1.6, 0), where the camera character must appear. Neither value alone would give it.
        rig.transform().setPosition({3, 0, 0});
        fps = &t.object("Fps", &rig);
        fps->transform().setLocalPosition({0, 1.6f, 0});
        character = &t.object("Character");
        bullet = &t.object("Bullet");
        bullet->setActive(false);
        enemy = &t.object("Enemy");
        enemy->transform().setPosition({0, 0, 10});
        // Health sits on the enemy, while the tests aim at its Head child. The kill therefore has
        // to find the component further up from the target.
        health = &enemy->addComponent<opponents::HealthScript>();
        head = &t.object("Head", enemy);
        head->transform().setLocalPosition({0, 1.7f, 0});
        GameObject& spawn = t.object("BulletSpawn");
        spawn.transform().setPosition({0, 1.7f, 0});
        spawn.addComponent<platform::AudioSource>();
        camera = &spawn.addComponent<SlowmoController>();
        // Kept off until a test has chosen the target, because enabling the component is what
        // starts the sequence.
        camera->setEnabled(false);
        camera->Bullet = bullet;
        camera->Player = player;
        camera->PlayerCanvas = canvas;
        camera->Aud = spawn.getComponent<platform::AudioSource>();
        camera->Hitiing = t.world.service<platform::AudioClips>().add("impact", 0.5f);
        camera->Fps = fps;
        camera->Character = character;
    }
};

// The checks before the first frame cover what enabling does at once: sound muted, player and
// canvas hidden, character placed, bullet shown and turned towards the target. The time scale is
// checked only after a frame.
TEST_F(BulletCamera, FliesToTheEnemyInSlowMotionAndKillsItOnArrival) {
    camera->Enemy = head;
    camera->setEnabled(true);
    EXPECT_TRUE(director->bgSource->mute);
    EXPECT_TRUE(director->otherSource->mute);
    EXPECT_TRUE(ambience->mute);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(character->transform().parent(), nullptr);
    EXPECT_LT(glm::distance(character->transform().position(), Vec3(3, 1.6f, 0)), 1e-4f);
    EXPECT_TRUE(bullet->activeSelf());
    EXPECT_GT(bullet->transform().forward().z, 0.99f);

    t.frame();
    EXPECT_FLOAT_EQ(t.time().timeScale(), SlowmoController::kSlowScale);
    float early = bullet->transform().position().z;
    // Two spans of twenty frames are compared. At a steady speed both distances would be equal, so
    // a longer second one proves the acceleration.
    t.frames(20);
    float mid = bullet->transform().position().z;
    t.frames(20);
    EXPECT_GT(bullet->transform().position().z - mid, mid - early) << "it speeds up";
    // The controller switching off its own object marks the end of the sequence. The limit is
    // generous because the flight runs in slowed time.
    ASSERT_TRUE(t.until([&] { return !camera->gameObject().activeSelf(); }, 60 * 120));
    // A disabled HealthScript is how these tests recognise a dead enemy.
    EXPECT_FALSE(health->enabled()) << "the enemy fell";
    EXPECT_EQ(t.world.service<platform::Audio>().playCount("impact"), 1);
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FALSE(character->activeSelf());
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_FALSE(director->bgSource->mute);
    EXPECT_FALSE(ambience->mute);
}

TEST_F(BulletCamera, APlacedEnemyUnderItsLevelsObjectsFallsThroughItsOwnHealth) {
    GameObject& container = t.object("EnemyContainer");
    GameObject& level = t.object("Level0", &container);
    // The head now hangs under enemy, Level0 and EnemyContainer. A search that went straight to
    // the topmost object would end at the container, which has no HealthScript, and the enemy
    // would live.
    enemy->transform().setParent(&level.transform());
    camera->Enemy = head;
    camera->setEnabled(true);
    ASSERT_TRUE(t.until([&] { return !camera->gameObject().activeSelf(); }, 60 * 120));
    EXPECT_FALSE(health->enabled()) << "the soldier fell, not its level's topmost object";
}

TEST_F(BulletCamera, WithNoEnemyToFlyToItEndsAtOnceInsteadOfKeepingTheGameSlowed) {
    // Enemy is left null here. The sequence still has to undo all it changed, since a level left
    // muted and without its player could not go on.
    camera->setEnabled(true);
    t.frames(2);
    EXPECT_FALSE(camera->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(t.time().timeScale(), 1.0f);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(director->bgSource->mute);
    EXPECT_TRUE(health->enabled());
    EXPECT_TRUE(t.log().contains("ends at once"));
}

TEST_F(BulletCamera, TheFlashOfThePlayersWeaponGoesWhenTheBulletArrives) {
    GameObject& gun = t.object("Gun", player);
    auto& firearm = gun.addComponent<player::genericShooter>();
    GameObject& flash = t.object("Muzzle", &gun);
    firearm.muzzle = &flash;
    auto& carrier = player->addComponent<player::weaponselector>();
    carrier.Weapons = {&gun};
    // Runs before the weapon index and the flash are set by hand, so that first-frame work in the
    // gun or the selector cannot undo them.
    t.frame();
    carrier.currentweapon = 0;
    flash.setActive(true);  // the flash of the killing shot

    camera->Enemy = head;
    camera->setEnabled(true);
    ASSERT_TRUE(t.until([&] { return !camera->gameObject().activeSelf(); }, 60 * 120));
    // activeSelf is the flash's own flag. Hiding the player above it during the flight would not
    // clear it, so a false here means the flash itself was switched off.
    EXPECT_FALSE(flash.activeSelf());
}

TEST_F(BulletCamera, ABigStepLandsTheBulletOnTheEnemyNeverPastIt) {
    camera->Enemy = head;
    camera->setEnabled(true);
    // Lets the slow motion begin, so the long step below falls in the middle of the flight.
    t.frame();
    // A long frame would carry the bullet far past the head if the step were not cut at it.
    t.time().setMaximumDeltaTime(100.0);
    // The cap on the frame time was raised above 60 first; otherwise this step could be shortened
    // and the bullet might never be in danger of passing the head.
    t.world.step(60.0);
    EXPECT_LT(glm::distance(bullet->transform().position(), head->transform().position()), 1e-4f);
    EXPECT_FALSE(camera->gameObject().activeSelf());
}

}  // namespace
}  // namespace levelplay
