// Scene objects.
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace platform {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    markDead();
    for (auto& c : components_) c.reset();
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        world_->log().error("setLayer: layer " + std::to_string(layer) + " of '" + name_ +
                            "' is outside 0-31; kept " + std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool on) { world_->setActive(*this, on); }

void GameObject::attach(std::unique_ptr<Component> c) { world_->attachComponent(*this, std::move(c)); }

bool GameObject::isPending(const Component& c) { return c.destroyPending_; }

std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

}  // namespace platform
