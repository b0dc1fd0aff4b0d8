// What a soldier shows and leaves.
#include "opponents/EnemyWrapperScript.h"

#include "levelplay/GameManagerScript.h"
#include "opponents/HealthScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/World.h"
#include "words/Layers.h"

namespace opponents {

using platform::GameObject;

namespace {
std::string describe(platform::Vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
}  // namespace

void EnemyWrapperScript::onAwake() {
    playerHealthHandler = getComponent<HealthScript>();
    if (HealthScript* h = playerHealthHandler.get()) maxAmount = currentHealth = h->health;
}

// ---- The health bar --------------------------------------------------------------------------------

void EnemyWrapperScript::onUpdate() {
    GameObject* canvas = HBCanvas.get();
    platform::Image* bar = hBar.get();
    if (!canvas || !canvas->activeInHierarchy() || !bar) return;
    HealthScript* h = playerHealthHandler.get();
    // A bar without a full amount shows empty.
    float fill = h && maxAmount > 0.0f ? h->health / maxAmount : 0.0f;
    bar->setFillAmount(fill);
    if (fill <= 0.0f) canvas->setActive(false);
}

void EnemyWrapperScript::EnablingPlayerHBCanvas() {
    if (GameObject* canvas = HBCanvas.get()) canvas->setActive(true);
    invoke(&EnemyWrapperScript::AutoDisableCanvas, 2.0f);
}

void EnemyWrapperScript::AutoDisableCanvas() {
    if (GameObject* canvas = HBCanvas.get()) canvas->setActive(false);
}

void EnemyWrapperScript::onDisable() { AutoDisableCanvas(); }

// ---- What a dying soldier leaves -------------------------------------------------------------------

void EnemyWrapperScript::DropEnemyGun() {
    // 1. The gun falls away and goes at the end of the frame.
    if (GameObject* gun = enemyWeapon.get()) {
        if (auto* body = gun->getComponent<platform::Rigidbody>()) body->setKinematic(false);
        gun->transform().setParent(nullptr);
        ChangeLayers(gun, words::kDefaultLayer);
        DestroyEnemyWeapon();  // at the end of the frame (at once between frames)
    }
    // 2. Shots and sensors that look for soldiers by layer pass over the body now.
    ChangeLayers(Enemy.get(), words::kDefaultLayer);
    // 3. Smoke and coins, once.
    if (!coinVFX.empty() && !isOnce) {
        startRoutine(EnableSmoke());
        isOnce = true;
    }
    // 4. At most one weapon pick-up lies in a last-man-standing level at a time.
    auto* gm = levelplay::GameManagerScript::Instance.get();
    if (!isOnceWeapon && gm && gm->isLastManStanding) {
        if (!world().find(kDroppedPickupName)) SpawnWeapon();
        isOnceWeapon = true;
    }
}

void EnemyWrapperScript::DestroyEnemyWeapon() {
    if (GameObject* gun = enemyWeapon.get()) world().destroy(*gun);
}

void EnemyWrapperScript::ChangeLayers(GameObject* go, int layer) {
    if (!go) return;
    go->setLayer(layer);
    for (platform::Transform* child : go->transform().children()) ChangeLayers(&child->gameObject(), layer);
}

platform::Routine EnemyWrapperScript::EnableSmoke() {
    world().log().info("RUN");
    if (GameObject* smoke = smokeVFX.get()) smoke->setActive(true);
    co_await platform::waitSeconds(0.2);
    GameObject* point = coinVFXSpawnPoint.get();
    platform::Transform& at = point ? point->transform() : transform();
    world().instantiate(coinVFX, at.position(), at.rotation());
}

void EnemyWrapperScript::SpawnWeapon() {
    if (weaponPickup.empty() || world().random().range(0, 100) >= 50) return;
    GameObject* copy = world().instantiate(weaponPickup, transform().position(), platform::Quat(1, 0, 0, 0));
    if (!copy) return;
    // Off and on again, so that its set-up on enabling runs.
    copy->setActive(false);
    copy->setActive(true);
    world().log().info("Weapon Pickup Spawned from Enemy " + describe(copy->transform().position()));
}

}  // namespace opponents
