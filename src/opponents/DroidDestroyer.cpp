// A droid's wreck.
#include "opponents/DroidDestroyer.h"

#include <functional>

#include "platform/core/MathUtil.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "words/Tags.h"

namespace opponents {

using namespace platform;

namespace {

// Visits depth first, a parent before its children, and never the root itself. Both callers depend
// on this: posing needs parents placed first, and stripping physics must spare the root.
void everyDescendant(Transform& root, const std::function<void(Transform&)>& visit) {
    for (Transform* c : root.children()) {
        visit(*c);
        everyDescendant(*c, visit);
    }
}

// Returns the first match in depth-first order, or null. The root is not tested, and of several
// parts with one name the first is taken.
Transform* firstNamed(Transform& root, const std::string& name) {
    for (Transform* c : root.children()) {
        if (c->gameObject().name() == name) return c;
        if (Transform* deeper = firstNamed(*c, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

// The wreck is off while it is being posed; AlignToTransform switches it on as its last step.
void DroidDestroyer::SetTarget(GameObject& target) {
    gameObject().setActive(false);
    AlignToTransform(target, gameObject());
}

void DroidDestroyer::AlignToTransform(GameObject& target, GameObject& ragdoll) {
    everyDescendant(ragdoll.transform(), [&](Transform& part) {
        // Parts are paired by name alone; a wreck part with no namesake in the droid keeps its own
        // pose. Setting a parent after its children would carry them away from the places they
        // were given.
        if (Transform* same = firstNamed(target.transform(), part.gameObject().name())) {
            part.setPosition(same->position());
            part.setRotation(same->rotation());
        }
    });
    Rigidbody* mine = ragdoll.getComponent<Rigidbody>();
    Rigidbody* theirs = target.getComponent<Rigidbody>();
    // Motion is handed over only when both objects have a body on their root.
    if (mine && theirs) {
        mine->setVelocity(theirs->velocity());
        if (addTorque) {
            Random& random = world().random();
            Vec3 axis(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
            // Normalising the random axis leaves torqueScale alone to set the strength, whatever
            // numbers were drawn.
            mine->addTorque(math::normalized(axis) * torqueScale, mode);
        } else {
            mine->setAngularVelocity(theirs->angularVelocity());
        }
    }
    // The droid goes off before the wreck comes on, so the two are not active in the same place
    // together.
    target.setActive(false);
    ragdoll.setActive(true);
}

void DroidDestroyer::onStart() { startRoutine(BurnOut()); }

// Writes the visibility into the alpha of each shape and leaves the colour as the burning left it.
void DroidDestroyer::show(const WreckMaterial& m) {
    for (ShapeRenderer* r : getComponentsInChildren<ShapeRenderer>(true)) r->color.w = m._Visibility;
}

// Burns, sheds parts and physics, fades, then goes. With the defaults the burn takes about 2 s at
// 0.5 per second, the fade 4 s at 0.25 per second and the last wait 1 s, some 7 s in all.
Routine DroidDestroyer::BurnOut() {
    co_await nextFrame();
    material = WreckMaterial{};
    if (GameObject* e = effect.get()) e->setActive(true);
    while (material._BurnLevel < 1.0f) {
        // The clamp ends the burn at exactly 1. destructionSpeed must be above 0, or the loop
        // never finishes.
        material._BurnLevel = std::min(1.0f, material._BurnLevel + time().deltaTime() * destructionSpeed);
        co_await nextFrame();
    }
    for (auto& part : partsToDestroy)
        if (GameObject* p = part.get()) p->setActive(false);
    for (auto& burn : burnEffects)
        if (GameObject* b = burn.get()) b->setActive(true);
    // The fade starts from burnMaterial's visibility, so a value of 0 there skips it.
    material = burnMaterial;
    // Darkens each shape to a fifth, 0.5 becoming 0.1, and makes it opaque for the fade to start
    // from.
    for (ShapeRenderer* r : getComponentsInChildren<ShapeRenderer>(true)) r->color = Vec4(Vec3(r->color) * 0.2f, 1.0f);
    // The burnt shell no longer takes part in physics; the trigger volume on the wreck itself stays.
    everyDescendant(transform(), [this](Transform& part) {
        for (Collider* c : part.gameObject().getComponents<Collider>()) world().destroy(*c);
        if (auto* body = part.gameObject().getComponent<Rigidbody>()) world().destroy(*body);
    });
    while (material._Visibility > 0.0f) {
        material._Visibility -= time().deltaTime() * 0.25f;
        show(material);
        co_await nextFrame();
    }
    co_await waitSeconds(1.0);
    // deactivateOnly keeps the object in the world, switched off, instead of destroying it.
    if (deactivateOnly)
        gameObject().setActive(false);
    else
        world().destroy(gameObject());
}

void DroidDestroyer::onTriggerExit(Collider& other) {
    // The collider that leaves may be an untagged part of the player, so its root is tested as
    // well. This destroys the wreck at any stage, even with deactivateOnly set.
    if (other.compareTag(words::kPlayerTag) || other.transform().root()->gameObject().compareTag(words::kPlayerTag))
        world().destroy(gameObject());
}

}  // namespace opponents
