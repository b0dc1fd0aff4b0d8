// The remote detonator and its charge.
#include "scenes/RemoteDetonator.h"

#include <string>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/remotebomb.h"
#include "player/remoter.h"
#include "scenes/ExplosionTemplates.h"
#include "words/Layers.h"

namespace scenes {

using platform::GameObject;
using platform::Vec3;
using platform::Vec4;
using platform::World;

namespace {

const Vec4 kCharge{0.35f, 0.3f, 0.22f, 1.0f};
const Vec4 kLamp{0.9f, 0.1f, 0.05f, 1.0f};
// The drawn block, the lamp's height and the bomb's collider all use this size, so changing it
// keeps them together.
const Vec3 kChargeSize{0.12f, 0.06f, 0.16f};

// A block of explosive with its red lamp on top.
GameObject& chargeModel(World& w, const std::string& name, platform::Transform* parent, Vec3 local) {
    // With a null parent, as for the template, the object stands on its own and the local position
    // is its world position.
    GameObject& o = w.createObject(name, parent);
    o.transform().setLocalPosition(local);
    auto& block = o.addComponent<platform::ShapeRenderer>();
    block.shape = platform::Shape::Box;
    block.size = kChargeSize;
    block.color = kCharge;
    GameObject& lamp = w.createObject("Lamp", &o.transform());
    // Half the height of 0.06 puts the lamp at y = 0.03, on the block's top face.
    lamp.transform().setLocalPosition(Vec3(0.0f, kChargeSize.y * 0.5f, 0.0f));
    auto& light = lamp.addComponent<platform::ShapeRenderer>();
    light.shape = platform::Shape::Sphere;
    light.size = Vec3(0.02f);
    light.color = kLamp;
    return o;
}

}  // namespace

// Each detonator built calls this, so a second call has to return without registering again.
void registerRemoteBombTemplate(World& world) {
    if (world.hasTemplate(kRemoteBombTemplate)) return;
    world.registerTemplate(kRemoteBombTemplate, [](World& w) -> GameObject& {
        GameObject& o = chargeModel(w, kRemoteBombTemplate, nullptr, Vec3(0.0f));
        // Shots and the detonator's own look for a surface pass through it.
        o.setLayer(platform::Physics::kIgnoreRaycastLayer);
        // The collider and body are added here and not in chargeModel, because the charge held in
        // the hand uses the same model without physics.
        o.addComponent<platform::BoxCollider>().setSize(kChargeSize);
        o.addComponent<platform::Rigidbody>().setMass(0.5f);
        auto& bomb = o.addComponent<player::remotebomb>();
        bomb.waitdetonate = 0.8f;
        bomb.explosion = kGrenadeExplosion;
        return o;
    });
}

void buildRemoteDetonator(World& w, const WeaponEntry& e, GameObject& weapon,
                          const std::function<void(player::Firearm&)>& fill) {
    registerRemoteBombTemplate(w);
    auto& detonator = weapon.addComponent<player::remoter>();
    // This has to run first. It sets the rayfirer and shell that are cleared below, so running it
    // later would bring them back, and it adds the Animation component that the "place" clip goes
    // into.
    fill(detonator);
    // It shoots nothing itself and leaves no cases.
    detonator.rayfirer.reset();
    detonator.shell.clear();
    detonator.placeSound = w.service<platform::AudioClips>().add(e.name + " place", 0.6f);
    detonator.placeAnim = "place";
    // The result is used without a null check and so relies on fill having added the component.
    // The clip's name has to match placeAnim.
    weapon.getComponent<platform::Animation>()->addClip({"place", 0.8f});
    // Takes the player's own layer out of the default ones, so the look for a surface cannot stop
    // at the player.
    detonator.mask = platform::Physics::kDefaultRaycastLayers & ~platform::Physics::layerBit(words::kPlayerLayer);
    detonator.handbomb = &chargeModel(w, "HandBomb", &weapon.transform(), Vec3(-0.12f, 0.0f, 0.02f));
    detonator.bombprefab = kRemoteBombTemplate;
    // An empty object 0.3 in front of the weapon's origin, moving with the weapon, marks the
    // bomb's position.
    GameObject& throwFrom = w.createObject("BombPosition", &weapon.transform());
    throwFrom.transform().setLocalPosition(Vec3(0.0f, 0.0f, 0.3f));
    detonator.bombposition = &throwFrom;
}

}  // namespace scenes
