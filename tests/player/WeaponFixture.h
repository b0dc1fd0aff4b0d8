// A player built the way a level builds it: the movement-and-health behaviour, the main camera with
// its look behaviour, and every weapon of the weapon table on the carrier; plus small helpers to put
// static targets into a real physics world and to hold or tap the game's buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "player/Firearm.h"
#include "player/PlayerControllerWrapperScript.h"
#include "player/camerarotate.h"
#include "player/genericShooter.h"
#include "player/machinegun.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"
#include "progress/SavedKeys.h"
#include "scenes/PlayerWeapons.h"
#include "scenes/WeaponTable.h"

namespace player::testing {

using platform::GameObject;
using platform::InputGroup;
using platform::Ref;
using platform::Vec3;

// Answers "Damage" and keeps every amount it was sent.
class DamageTaker : public platform::Behaviour {
public:
    std::vector<float> taken;
    DamageTaker() { answer("Damage", &DamageTaker::Damage); }
    void Damage(float amount) { taken.push_back(amount); }
    float last() const { return taken.empty() ? 0.0f : taken.back(); }
};

class WeaponFixture : public ::testing::Test {
public:
    static constexpr int kRifle = 17;    // genericShooter, 30 rounds, the first-run weapon
    static constexpr int kSmg = 4;       // machinegun, 30 rounds
    static constexpr int kPistol = 0;
    static constexpr int kQkRifle = 13;  // genericShooter

    platform::testing::TestWorld t;
    GameObject* playerObject = nullptr;
    GameObject* view = nullptr;
    playercontroller* pc = nullptr;
    scenes::PlayerWeaponRig rig;

    // Builds the player with `equip` as the saved equipped weapon; `before` runs inside the build,
    // after the weapons exist and before anything woke up.
    void buildPlayer(int equip = kRifle, const std::function<void()>& before = {}) {
        platform::prefs().setInt(progress::keys::EquipWeapon, equip);
        t.build([&] {
            playerObject = &t.object("playerController");
            playerObject->setTag("Player");
            pc = &playerObject->addComponent<playercontroller>();
            view = &t.object("MainCamera", playerObject);
            view->setTag("MainCamera");
            view->transform().setLocalPosition(Vec3(0.0f, 1.75f, 0.0f));
            view->addComponent<platform::Camera>();
            view->addComponent<camerarotate>();
            rig = scenes::buildPlayerWeapons(t.world, *playerObject, *view);
            if (before) before();
        });
    }
    // Builds the player and lets the first weapon come out and finish its draw clip.
    void buildReady(int equip = kRifle) {
        buildPlayer(equip);
        settle();
    }
    void settle() { t.seconds(1.2); }

    weaponselector& carrier() { return *rig.carrier; }
    GameObject& weapon(int n) { return *rig.weapons[static_cast<size_t>(n)]; }
    Firearm& gun(int n) { return *weapon(n).getComponent<Firearm>(); }
    platform::Animation& clips(int n) { return *weapon(n).getComponent<platform::Animation>(); }
    std::vector<int> out() { return carrier().WeaponsOut(); }

    platform::Audio& audio() { return t.world.service<platform::Audio>(); }
    int shotsHeard(int n) { return audio().playCount(scenes::weaponByNumber(n)->name + " fire"); }

    // A static box of the level, in front of the view by default.
    GameObject& box(const std::string& name, Vec3 position, Vec3 size = Vec3(1.0f), const std::string& tag = "Untagged",
                    int layer = 0) {
        GameObject& o = t.object(name);
        o.transform().setPosition(position);
        o.setTag(tag);
        o.setLayer(layer);
        o.addComponent<platform::BoxCollider>().setSize(size);
        return o;
    }

    void hold(std::string_view button, InputGroup g = InputGroup::Touch) { t.input().press(g, button); }
    void let(std::string_view button, InputGroup g = InputGroup::Touch) { t.input().release(g, button); }
    void tap(std::string_view button, InputGroup g) {
        t.input().press(g, button);
        t.frame();
        t.input().release(g, button);
        t.frame();
    }
    void fireAxis(float v) { t.input().setAxis(InputGroup::Touch, "Fire1", v); }
};

}  // namespace player::testing
