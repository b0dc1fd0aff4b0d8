// The stand-in enemies.
#include "scenes/StandInEnemies.h"

#include "levelplay/GameManagerScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/core/ShapeRenderer.h"
#include "words/Layers.h"
#include "words/Tags.h"

namespace scenes {

using namespace platform;

// Binds the method to the message name "Damage", so a sender needs only the name and not this
// type.
StandInEnemyHealth::StandInEnemyHealth() { answer("Damage", &StandInEnemyHealth::Damage); }

// Takes hit points until none are left; exactly zero also kills. With 100 points and hits of 40 it
// goes 60, 20, -20 and dies on the third. Hits after that return at once, so one body cannot be
// counted twice while it waits to be removed.
void StandInEnemyHealth::Damage(float amount) {
    if (dead) return;
    hitPoints -= amount;
    if (hitPoints > 0.0f) return;
    // The kill counts once; the body is cleared away after a moment.
    dead = true;
    // Without a level manager the kill goes uncounted, but the body is still removed. The total is
    // raised first so that the counter is refreshed with the new number.
    if (auto* gm = levelplay::GameManagerScript::Instance.get()) {
        gm->totalKilledEnemies += 1;
        gm->SetEnemyCounter();
    }
    world().destroy(gameObject(), 0.5f);
}

GameObject& buildStandInEnemy(World& w, const char* name, float hitPoints) {
    Physics& physics = w.service<Physics>();
    if (physics.layerName(words::kEnemyLayer).empty())
        physics.setLayerName(words::kEnemyLayer, words::kEnemyLayerName);

    GameObject& root = w.createObject(name);
    root.setTag(words::kEnemyTag);
    root.setLayer(words::kEnemyLayer);
    auto& look = root.addComponent<ShapeRenderer>();
    look.shape = Shape::Capsule;
    look.size = Vec3(0.8f, 1.8f, 0.8f);
    look.offset = Vec3(0.0f, 0.9f, 0.0f);
    look.color = Vec4(0.7f, 0.15f, 0.12f, 1.0f);
    root.addComponent<StandInEnemyHealth>().hitPoints = hitPoints;

    // The body: shots that hit it are routed by its tag.
    GameObject& body = w.createObject("Body", &root.transform());
    body.setTag(words::kHitBoxTag);
    body.setLayer(words::kEnemyLayer);
    auto& capsule = body.addComponent<CapsuleCollider>();
    capsule.setRadius(0.4f);
    capsule.setHeight(1.5f);
    capsule.setCenter(Vec3(0.0f, 0.75f, 0.0f));

    GameObject& head = w.createObject("Head", &root.transform());
    head.setTag(words::kHeadshotTag);
    head.setLayer(words::kEnemyLayer);
    head.transform().setLocalPosition(Vec3(0.0f, 1.65f, 0.0f));
    auto& box = head.addComponent<BoxCollider>();
    box.setSize(Vec3(0.3f));
    return root;
}

void registerStandInEnemies(World& w) {
    auto add = [&w](const char* name, float hitPoints) {
        if (w.hasTemplate(name)) return;
        // The builder runs later, so it copies the hit points and the name pointer, which stays
        // valid because the table holds string literals.
        w.registerTemplate(name, [name, hitPoints](World& world) -> GameObject& {
            return buildStandInEnemy(world, name, hitPoints);
        });
    };
    // Indexes 4 and 5, the bosses, get 300 points; 0 to 3 get 100.
    for (size_t i = 0; i < kStandInEnemyTemplates.size(); ++i) add(kStandInEnemyTemplates[i], i >= 4 ? 300.0f : 100.0f);
}

}  // namespace scenes
