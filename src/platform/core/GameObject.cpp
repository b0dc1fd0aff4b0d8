// Scene objects.
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace platform {

// Routes name, tag, activation and component changes through the world or its search index, which
// keep lists that depend on them. Layer changes are range-checked here and reported through the
// transform. Hierarchy order and paths are worked out on demand by climbing parent links.
GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Marking comes first, so component destructors run with their owner already marked dead.
    markDead();
    for (auto& c : components_) c.reset();
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        world_->log().error("setLayer: layer " + std::to_string(layer) + " of '" + name_ +
                            "' is outside 0-31; kept " + std::to_string(layer_));
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    transform_.reportChange();  // the physics world filters pairs by layer
}

void GameObject::setName(std::string n) { world_->index_.rename(*this, std::move(n)); }

void GameObject::setTag(std::string t) { world_->index_.retag(*this, std::move(t)); }

bool GameObject::isBefore(const GameObject& other) const {
    const Transform* a = &transform_;
    const Transform* b = &other.transform_;
    if (a == b) return false;
    auto depth = [](const Transform* t) {
        int d = 0;
        for (; t->parent(); t = t->parent()) ++d;
        return d;
    };
    int da = depth(a), db = depth(b);
    // The deeper side climbs to the other's depth: with depths 3 and 1, a climbs two levels, and
    // landing on b means b comes first.
    for (; da > db; --da) a = a->parent();
    if (a == b) return false;  // `other` is an ancestor
    for (; db > da; --db) b = b->parent();
    if (a == b) return true;   // this is an ancestor
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    // No common parent was found, so the places of the two roots decide; under a shared parent,
    // sibling slots do.
    if (!a->parent()) return a->gameObject().rootSlot_ < b->gameObject().rootSlot_;
    return a->slot_ < b->slot_;
}

void GameObject::setActive(bool on) { world_->setActive(*this, on); }

void GameObject::attach(std::unique_ptr<Component> c) { world_->attachComponent(*this, std::move(c)); }

bool GameObject::isPending(const Component& c) { return c.destroyPending_; }

std::string GameObject::path() const {
    std::string p = name_;
    // Each ancestor is prepended: "c" becomes "b/c", then "a/b/c".
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

}  // namespace platform
