// Soldiers from the enemy templates in the small built-in level: spawn them, hit them the ways the
// game does (bullets, shots sent up from a hit box, blasts), and a bullet-camera rig for the last kill.
#pragma once

#include "../levelplay/LevelFixture.h"
#include "levelplay/KillGuiHandler.h"
#include "levelplay/SlowmoController.h"
#include "opponents/BulletScript.h"
#include "opponents/EnemyWrapperScript.h"
#include "opponents/HealthScript.h"
#include "opponents/HitBox.h"
#include "platform/ai/AIController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/raycastfire.h"
#include "scenes/EnemyTemplates.h"
#include "teammatch/DTMManagerScript.h"
#include "teammatch/PlayerCompanionHandlerScript.h"
#include "teammatch/TDM_EnemyController.h"

namespace opponents::testing {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

class SoldierFixture : public levelplay::testing::LevelFixture {
public:
    struct Soldier {
        Ref<GameObject> root, body, head, torso, legs, gun;
        Ref<HealthScript> health;
        Ref<EnemyWrapperScript> wrapper;
        Ref<platform::AIController> ai;
    };

    void SetUp() override {
        LevelFixture::SetUp();
        scenes::registerEnemyTemplates(t.world);
        director->onEnemyKill = {clips.add("enemyKill", 1.0f)};
        director->onEnemyBoss = {clips.add("bossKill", 1.0f)};
        director->onFriendKill = {clips.add("friendDown", 1.0f)};
    }

    Soldier spawn(const char* name = scenes::kRifleSoldier, Vec3 at = {0, 0, 60}) {
        GameObject* o = t.world.instantiate(name, at, platform::Quat(1, 0, 0, 0));
        Soldier s;
        s.root = o;
        s.health = o->getComponent<HealthScript>();
        s.wrapper = o->getComponent<EnemyWrapperScript>();
        s.ai = o->getComponent<platform::AIController>();
        s.body = &o->transform().find("Body")->gameObject();
        s.head = &o->transform().find("Body/Head")->gameObject();
        if (auto* torso = o->transform().find("Body/Torso")) s.torso = &torso->gameObject();
        if (auto* legs = o->transform().find("Body/Legs")) s.legs = &legs->gameObject();
        if (auto* gun = o->transform().find("Body/GunArm/Gun")) s.gun = &gun->gameObject();
        return s;
    }

    // A shot of the player's kind: sent up from the hit collider (the hit box, then the soldier).
    void shoot(const Ref<GameObject>& at, float damage) { t.world.sendMessageUpwards(*at, "Damage", damage); }
    // A hit of the hit box alone (what an AI bullet delivers).
    void hitBox(const Ref<GameObject>& at, float damage) { t.world.sendMessage(*at, "Damage", damage); }

    // The level's solo flow now running, if any.
    levelplay::SoloModeHandlerScript* soloFlow() { return t.world.findObjectOfType<levelplay::SoloModeHandlerScript>(); }

    int coinBursts() { return static_cast<int>(copies(scenes::kEnemyCoinBurst).size()); }

    // The slow-motion rig: "Slow mo" with the bullet camera on its inactive child "BulletSpawn".
    struct Rig {
        Ref<GameObject> rig, spawn, bullet;
        Ref<levelplay::SlowmoController> camera;
    };
    Rig slowMotionRig() {
        Rig r;
        GameObject& rig = t.object("Slow mo");
        GameObject& spawnPoint = t.object("BulletSpawn", &rig);
        spawnPoint.setActive(false);
        spawnPoint.transform().setPosition({0, 1.5f, 50});
        auto& camera = spawnPoint.addComponent<levelplay::SlowmoController>();
        camera.setEnabled(false);
        GameObject& bullet = t.object("SlowMoBullet");
        bullet.setActive(false);
        camera.Bullet = &bullet;
        camera.Player = L.player;
        r.rig = &rig;
        r.spawn = &spawnPoint;
        r.bullet = &bullet;
        r.camera = &camera;
        return r;
    }
};

}  // namespace opponents::testing
