// The multi-barrel muzzle effect: one of its sounds at a random volume, and the sparks of two barrels,
// or three in three-shot mode.
#include "player/FourBulletFireEffect.h"

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/effects/ParticleEmitter.h"
#include "platform/testing/TestWorld.h"

namespace player {
namespace {

using platform::GameObject;

// Hangs three barrels, each with an emitter on a child object, under a gun with two clips, then
// fires twice and reads the play counts. The first shot goes by message name, the second by direct
// call after the mode is switched, so the later counts include the first shot.
TEST(FourBulletFireEffect, FiresTwoBarrelsOrThreeWithOneOfItsSounds) {
    platform::testing::TestWorld t;
    GameObject& gun = t.object("Gun");
    gun.addComponent<platform::AudioSource>().playOnAwake = false;
    auto& effect = gun.addComponent<FourBulletFireEffect>();
    auto& clips = t.world.service<platform::AudioClips>();
    effect.fireSoundEffects = {clips.add("blast 1", 0.3f), clips.add("blast 2", 0.3f)};
    platform::ParticleEmitter* sparks[3];
    // Pointers to the effect's own fields let the loop fill them by index, so sparks[i] belongs to
    // barrels[i].
    platform::Ref<GameObject>* barrels[3] = {&effect.bulletOne, &effect.bulletTwo, &effect.bulletThree};
    for (int i = 0; i < 3; ++i) {
        GameObject& barrel = t.object("Barrel" + std::to_string(i + 1), &gun);
        sparks[i] = &t.object("Sparks", &barrel).addComponent<platform::ParticleEmitter>();
        *barrels[i] = &barrel;
    }
    EXPECT_EQ(FourBulletFireEffect::Instance.get(), &effect);

    t.world.sendMessage(gun, "FireEffect");  // the fire clip's event
    EXPECT_EQ(sparks[0]->playCount(), 0);
    EXPECT_EQ(sparks[1]->playCount(), 1);
    EXPECT_EQ(sparks[2]->playCount(), 1);
    const auto& plays = t.world.service<platform::Audio>().plays();
    // Two clips are set but one shot plays one; the assert also guards plays[0] below.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_GE(plays[0].volume, 0.6f);
    EXPECT_LE(plays[0].volume, 0.9f);

    effect.isThreeShot = true;
    effect.FireEffect();
    // Barrel one joins only now, going from 0 to 1, while barrel two goes from 1 to 2.
    EXPECT_EQ(sparks[0]->playCount(), 1);
    EXPECT_EQ(sparks[1]->playCount(), 2);
}

}  // namespace
}  // namespace player
