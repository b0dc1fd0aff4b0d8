// The first map's props.
#include "scenes/Map1Props.h"

#include <string>

#include "opponents/BarrelExplotionHandlerScript.h"
#include "opponents/DestroyedCarEffectScript.h"
#include "opponents/DestroyedJeepScript.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/InGameAmmoPickup.h"
#include "player/PickUps.h"
#include "scenes/ExplosionTemplates.h"
#include "scenes/LevelGeometry.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;

namespace {

constexpr Vec4 kBarrelRed{0.7f, 0.12f, 0.08f, 1.0f};
constexpr Vec4 kCarBlue{0.2f, 0.3f, 0.6f, 1.0f};
constexpr Vec4 kJeepGreen{0.3f, 0.38f, 0.2f, 1.0f};
constexpr Vec4 kBurnt{0.12f, 0.1f, 0.09f, 1.0f};

// A piece is a look and nothing more, set by a position local to its parent. It gets no collider
// or body, so a caller whose piece must be hit or thrown adds them to the returned object, as
// loosePart and destructible do.
GameObject& piece(World& w, GameObject& parent, std::string name, Vec3 at, Vec3 size, Vec4 color, Shape kind = Shape::Box) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.transform().setLocalPosition(at);
    auto& look = o.addComponent<ShapeRenderer>();
    look.shape = kind;
    look.size = size;
    look.color = color;
    return o;
}

// A loose part of a wreck: a small body the blast can throw.
void loosePart(World& w, GameObject& wreck, std::string name, Vec3 at, Vec3 size) {
    GameObject& o = piece(w, wreck, std::move(name), at, size, kBurnt);
    // The collider repeats the drawn size because the renderer's size doesn't reach the physics;
    // change both together.
    o.addComponent<BoxCollider>().setSize(size);
    o.addComponent<Rigidbody>().setMass(20.0f);
}

// A shot-worn destructible: the object tagged "Barrel" inside a stand that goes when it blows.
opponents::BarrelExplotionHandlerScript& destructible(World& w, GameObject& stand, Vec3 size, Vec4 color,
                                                      Shape kind, const char* blast, float health, bool shatter) {
    // Lifting the centre by half the height rests the body on the stand's origin: a barrel 0.9
    // high sits at 0.45, with its underside at 0.
    GameObject& body = piece(w, stand, "Barrel", {0.0f, size.y * 0.5f, 0.0f}, size, color, kind);
    // Cars and jeeps go through here too and carry the same name and tag as the barrels, so what
    // sets them apart is the handler's blast, health and isExplodeable.
    body.setTag(words::kBarrelTag);
    body.addComponent<BoxCollider>().setSize(size);
    auto& handler = body.addComponent<opponents::BarrelExplotionHandlerScript>();
    // This is the name of a template, not an object, so it has to be registered in the world under
    // exactly this name: kCarWreck and kJeepWreck by registerMap1Props, the barrel's explosion
    // elsewhere.
    handler.explosion = blast;
    handler.health = health;
    handler.isExplodeable = shatter;
    return handler;
}

// The stand holds the place and the yaw, which leaves the body under it with just its half-height
// lift. A car at yaw 90 thus has its 4 m length turned from z to x, collider included.
GameObject& stand(World& w, GameObject& root, std::string name, Vec3 at, float yaw = 0.0f) {
    GameObject& o = addPoint(w, root, std::move(name), at, yaw);
    return o;
}

// A car's wreck: its blast, and the doors, bonnet and wheels blown off from under it.
GameObject& buildCarWreck(World& w) {
    GameObject& o = w.createObject(kCarWreck);
    // The shell has no collider or body of its own, so it stays where the car stood while the
    // loose parts fly off.
    piece(w, o, "Shell", {0.0f, 0.5f, 0.0f}, {1.8f, 0.9f, 4.0f}, kBurnt);
    // An empty point that marks the blast's centre. At 0.1 it lies lower than the centre of each
    // loose part (the wheels, at 0.35, are the lowest), so a push away from it also lifts them.
    GameObject& centre = w.createObject("Bomb", &o.transform());
    centre.transform().setLocalPosition({0.0f, 0.1f, 0.0f});
    loosePart(w, o, "Bonnet", {0.0f, 1.1f, 1.4f}, {1.6f, 0.1f, 1.0f});
    loosePart(w, o, "DoorLeft", {-1.0f, 0.7f, 0.0f}, {0.1f, 0.7f, 1.2f});
    loosePart(w, o, "DoorRight", {1.0f, 0.7f, 0.0f}, {0.1f, 0.7f, 1.2f});
    // The first two wheels go left, the other two right, and odd ones take the +z end: 0 is at
    // (-0.95, -1.3), 1 at (-0.95, 1.3), 2 at (0.95, -1.3) and 3 at (0.95, 1.3) in x and z.
    for (int i = 0; i < 4; ++i)
        loosePart(w, o, "Wheel" + std::to_string(i), {i < 2 ? -0.95f : 0.95f, 0.35f, i % 2 ? 1.3f : -1.3f},
                  {0.25f, 0.7f, 0.7f});
    // Last of the wreck's objects, so the parts are in the world when it goes off.
    auto& effect = w.createObject("Blow", &o.transform()).addComponent<opponents::DestroyedCarEffectScript>();
    effect.bomb = &centre;
    effect.power = 200.0f;
    // Wide enough for all the loose parts: the farthest centre, the bonnet's, is about 1.7 m from
    // the bomb point.
    effect.radius = 4.0f;
    effect.upForce = 1.0f;
    // A destructible names a single blast template, so the wreck has to bring its explosion along
    // as a child. kBarrelExplosion must therefore be registered by the time this builder runs.
    w.instantiate(kBarrelExplosion, &o.transform());
    return o;
}

// A jeep's wreck: one burnt body flung up and away, gone after a while.
GameObject& buildJeepWreck(World& w) {
    GameObject& o = w.createObject(kJeepWreck);
    piece(w, o, "Shell", {0.0f, 0.6f, 0.0f}, {1.9f, 1.0f, 3.6f}, kBurnt);
    o.addComponent<BoxCollider>().setSize({1.9f, 1.0f, 3.6f});
    // The body sits on the wreck's root, so the shell and the explosion under it travel along as
    // one.
    o.addComponent<Rigidbody>().setMass(800.0f);
    auto& jeep = o.addComponent<opponents::DestroyedJeepScript>();
    // The force is written as multiples of the wreck's weight, 800 kg * 9.81 = 7848 N: 40 times
    // that upwards and 10 times along z, a steep throw of four to one. The 800 repeats the mass
    // set above, so a new mass has to go into both.
    jeep.forceVector = {0.0f, 800.0f * 9.81f * 40.0f, 800.0f * 9.81f * 10.0f};
    jeep.removeTimeInSeconds = 6.0f;
    w.instantiate(kBarrelExplosion, &o.transform());
    return o;
}

// A touch-to-collect item on a small trigger.
template <class T>
T& collectable(World& w, GameObject& root, std::string name, Vec3 at, Vec4 color) {
    GameObject& o = addPoint(w, root, std::move(name), at);
    auto& volume = o.addComponent<SphereCollider>();
    volume.setRadius(0.8f);
    // As a trigger the volume notices the player without blocking the way; its 0.8 m radius
    // reaches well past the small model.
    volume.setTrigger(true);
    piece(w, o, "Model", {0.0f, 0.25f, 0.0f}, Vec3(0.4f, 0.3f, 0.5f), color);
    // The script is handed back because its kind is still unset: the caller fills in the flag or
    // the object it acts on.
    return o.addComponent<T>();
}

}  // namespace

// registerMapLevel calls this for any map, and takes kCarWreck being there as the sign that both
// templates are, so the two must stay registered together.
void registerMap1Props(World& world) {
    world.registerTemplate(kCarWreck, buildCarWreck);
    world.registerTemplate(kJeepWreck, buildJeepWreck);
}

void placeMap1Props(World& w, GameObject& root) {
    // The values follow the field order of MapPropPlaces: barrels, cars, jeeps, then medical kit,
    // grenades and ammunition. A car or jeep given without a yaw stands at 0.
    static const MapPropPlaces places{
        {{-4, 0, 9}, {11, 0, 8.5f}, {-12, 0, -2}, {6, 0, 24}, {-26, 0, 6}, {26, 0, 8}},
        {{{-16, 0, 12}, 90.0f}, {{16, 0, -4}}},
        {{{-8, 0, -16}, 60.0f}, {{20, 0, 28}}},
        {-8, 0.1f, -10}, {8, 0.1f, -12}, {-2, 0.1f, -8}};
    placeMapProps(w, root, places);
}

void placeMapProps(World& w, GameObject& root, const MapPropPlaces& places) {
    GameObject& props = w.createObject("Props", &root.transform());
    int n = 0;
    // Barrels name the explosion itself as their blast, while the vehicles below name a wreck that
    // contains it. The count starts again for each kind, giving BarrelStand0 to BarrelStand5, then
    // Car0, Car1, Jeep0 and Jeep1.
    for (Vec3 at : places.barrels)
        destructible(w, stand(w, props, "BarrelStand" + std::to_string(n++), at), {0.6f, 0.9f, 0.6f}, kBarrelRed,
                     Shape::Cylinder, kBarrelExplosion, 50.0f, true);
    n = 0;
    for (const PropPlace& car : places.cars)
        destructible(w, stand(w, props, "Car" + std::to_string(n++), car.at, car.yaw), {1.8f, 1.4f, 4.0f}, kCarBlue,
                     Shape::Box, kCarWreck, kCarHealth, false);
    n = 0;
    for (const PropPlace& jeep : places.jeeps)
        destructible(w, stand(w, props, "Jeep" + std::to_string(n++), jeep.at, jeep.yaw), {1.9f, 1.8f, 3.6f},
                     kJeepGreen, Shape::Box, kJeepWreck, kJeepHealth, false);

    // The medical kit and the grenades share one script type, and the flag set here is what tells
    // them apart.
    collectable<player::PickUps>(w, props, "MedKit", places.medKit, {0.9f, 0.9f, 0.9f, 1.0f}).isMedKit = true;
    collectable<player::PickUps>(w, props, "GrenadeBox", places.grenades, {0.3f, 0.4f, 0.2f, 1.0f}).isGrenades = true;
    auto& ammo = collectable<player::InGameAmmoPickup>(w, props, "AmmoBox", places.ammo, {0.6f, 0.5f, 0.2f, 1.0f});
    // The script points at its own object, which holds the trigger and parents the model, rather
    // than at the model alone.
    ammo.pickupObject = &ammo.gameObject();
}

}  // namespace scenes
