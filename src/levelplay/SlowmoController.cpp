// The bullet-camera kill.
#include "levelplay/SlowmoController.h"

#include "audio/AmbianceSoundPlayer.h"
#include "audio/SoundHandlerScript.h"
#include "opponents/HealthScript.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"
#include "player/Firearm.h"
#include "player/weaponselector.h"

namespace levelplay {

using platform::GameObject;

namespace {
constexpr float kArrival = 0.01f;
constexpr float kStepPerFrame = 0.015f;
}  // namespace

void SlowmoController::Mute(platform::AudioSource* source) {
    if (!source) return;
    source->mute = true;
    muted.emplace_back(source);
}

void SlowmoController::onEnable() {
    // 1. Music, voice and ambience fall silent.
    muted.clear();
    audio::SoundHandlerScript* director = audio::SoundHandlerScript::Insatnce.get();
    if (!director) director = world().findObjectOfType<audio::SoundHandlerScript>();
    if (director) {
        Mute(director->bgSource.get());
        Mute(director->otherSource.get());
    }
    if (auto* ambience = world().findObjectOfType<audio::AmbianceSoundPlayer>())
        Mute(ambience->getComponent<platform::AudioSource>());

    // 2. The camera character takes the first-person player's place.
    if (GameObject* character = Character.get()) {
        if (GameObject* fps = Fps.get()) {
            character->transform().setParent(fps->transform().parent());
            character->transform().setPosition(fps->transform().position());
        }
        character->transform().setParent(nullptr);
    }
    // 3. The player and the HUD go.
    if (GameObject* p = Player.get()) p->setActive(false);
    if (GameObject* c = PlayerCanvas.get()) c->setActive(false);
    // 4. The bullet sets off from here toward the enemy.
    if (GameObject* b = Bullet.get()) {
        b->transform().setPosition(transform().position());
        b->setActive(true);
        if (GameObject* e = Enemy.get()) b->transform().lookAt(e->transform().position());
    }
}

void SlowmoController::onUpdate() {
    GameObject* bullet = Bullet.get();
    GameObject* enemy = Enemy.get();
    if (!bullet || !enemy) {
        // Nothing to fly or nothing to fly to: the effect ends rather than keep the game slowed.
        world().log().warning("SlowmoController on '" + gameObject().path() +
                              "' has no bullet or no enemy; the bullet camera ends at once");
        Finish(false);
        return;
    }
    // 1. Faster every frame, always facing the enemy, in slow motion.
    i += kStepPerFrame;
    const platform::Vec3 target = enemy->transform().position();
    bullet->transform().lookAt(target);
    world().time().setTimeScale(kSlowScale);
    // 2. The flight.
    bullet->transform().setPosition(
        platform::math::moveTowards(bullet->transform().position(), target, time().deltaTime() * 3.0f * i));
    // 3. The hit.
    if (glm::distance(bullet->transform().position(), target) < kArrival) Finish(true);
}

void SlowmoController::Finish(bool hit) {
    if (hit) {
        if (platform::AudioSource* a = Aud.get()) a->playOneShot(Hitiing);
    }
    if (GameObject* p = Player.get()) p->setActive(true);
    HideWeaponMuzzle();
    // The enemy's death, through its own health component: a placed enemy sits under its level's
    // objects, so the topmost object is not the soldier.
    if (GameObject* e = Enemy.get(); e && hit) {
        if (auto* health = e->getComponentInParent<opponents::HealthScript>()) health->Dead();
    }
    if (GameObject* b = Bullet.get()) b->setActive(false);
    if (GameObject* c = PlayerCanvas.get()) c->setActive(true);
    if (GameObject* c = Character.get()) c->setActive(false);
    world().time().setTimeScale(1.0f);
    gameObject().setActive(false);
    for (auto& source : muted)
        if (platform::AudioSource* s = source.get()) s->mute = false;
    muted.clear();
}

// The flash of the shot that started the bullet camera stays on its muzzle otherwise.
void SlowmoController::HideWeaponMuzzle() {
    GameObject* p = Player.get();
    auto* carrier = p ? p->getComponentInChildren<player::weaponselector>(true) : nullptr;
    player::Firearm* weapon = carrier ? carrier->FirearmOf(carrier->currentweapon) : nullptr;
    if (GameObject* flash = weapon ? weapon->muzzle.get() : nullptr) flash->setActive(false);
}

}  // namespace levelplay
