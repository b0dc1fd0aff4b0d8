// Scene objects: name, tag, layer, activation, a transform and the components attached to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeCast.h"

namespace platform {

class Component;
class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string n);
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Activation. Switching an object on runs the enable hooks of its components (and the creation
    // hook of those never created) inside this call.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    // True once destruction was asked for; such an object is no longer found by searches.
    bool isDestroyPending() const { return destroyPending_; }

    // Components. Adding one during a build waits for the build's end; otherwise it is created
    // (and enabled, if the object is active) at once.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::castTo<T>(c.get()); t && !isPending(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::castTo<T>(c.get()); t && !isPending(*c)) out.push_back(t);
        return out;
    }
    // Searches this object and its descendants in hierarchy order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject& o) {
            if (!found) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Searches this object and its ancestors, nearest first.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The path of names from the root, separated by '/'.
    std::string path() const;

    // Whether this object comes before `other` in hierarchy order (roots in order, each object
    // before its children, children in order).
    bool isBefore(const GameObject& other) const;

private:
    friend class World;
    friend class Component;
    friend class SearchIndex;

    void attach(std::unique_ptr<Component> c);
    static bool isPending(const Component& c);
    // Visits this object and its descendants in hierarchy order; stops when f returns false.
    // Inactive subtrees are skipped unless includeInactive.
    template <class F>
    bool visit(bool includeInactive, F&& f) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!f(*this)) return false;
        for (Transform* c : transform_.children())
            if (!c->gameObject().visit(includeInactive, f)) return false;
        return true;
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool born_ = false;            // false while the build that made it is running
    bool destroyPending_ = false;
    bool keptAcrossLoads_ = false;
    uint64_t sceneGeneration_ = 0;
    size_t ownedIndex_ = 0;
    uint32_t nameSlot_ = 0;  // places in the search index's lists of its name and tag
    uint32_t tagSlot_ = 0;
    static constexpr uint32_t kNotRoot = ~0u;
    uint32_t rootSlot_ = kNotRoot;  // place among the world's roots
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
