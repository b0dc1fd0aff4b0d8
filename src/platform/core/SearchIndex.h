// The world's search index: live components by concrete type, and scene objects by name and by
// tag. It is kept up to date as objects and components come and go and as names and tags change,
// so a search looks only at the candidates and orders them by their place in the hierarchy, never
// walking the scene. What counts as found (active, not waiting for destruction) is decided by the
// search itself, from the candidates' own flags.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/TypeCast.h"

namespace platform {

class Component;
class GameObject;

class SearchIndex {
public:
    void addComponent(Component& c);
    void removeComponent(Component& c);
    void addObject(GameObject& o);
    void removeObject(GameObject& o);
    void rename(GameObject& o, std::string name);
    void retag(GameObject& o, std::string tag);

    // Calls f(Component*) for every indexed component that is a T, in no particular order.
    template <class T, class F>
    void forEachOfType(F&& f) const;
    // The objects with that name or tag, in no particular order (empty when none).
    const std::vector<GameObject*>& named(std::string_view name) const { return lookup(byName_, name); }
    const std::vector<GameObject*>& tagged(std::string_view tag) const { return lookup(byTag_, tag); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ObjectMap = std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>>;

    // Which concrete types one searched-for type takes in: found out as types turn up in this world.
    struct TypeView {
        size_t seen = 0;                  // entries of present_ looked at
        std::vector<uint32_t> matching;   // concrete types that are the searched-for type
        std::vector<uint32_t> undecided;  // types whose components all left before they were asked
    };
    template <class T>
    static uint32_t viewNumber();
    static uint32_t nextViewNumber();
    template <class T>
    const TypeView& view() const;

    static const std::vector<GameObject*>& lookup(const ObjectMap& map, std::string_view key);
    using Slot = uint32_t GameObject::*;
    static void insert(ObjectMap& map, const std::string& key, GameObject& o, Slot slot);
    static void erase(ObjectMap& map, const std::string& key, GameObject& o, Slot slot);

    std::vector<std::vector<Component*>> byType_;  // by concrete type number
    std::vector<uint32_t> present_;                // concrete types seen in this world, in order
    mutable std::vector<TypeView> views_;           // by view number
    ObjectMap byName_;
    ObjectMap byTag_;
};

// ---- template definitions ------------------------------------------------------------------

template <class T>
uint32_t SearchIndex::viewNumber() {
    static const uint32_t n = nextViewNumber();
    return n;
}

template <class T>
const SearchIndex::TypeView& SearchIndex::view() const {
    const uint32_t n = viewNumber<T>();
    if (n >= views_.size()) views_.resize(n + 1);
    TypeView& v = views_[n];
    auto decide = [&](uint32_t type) {
        const std::vector<Component*>& members = byType_[type];
        if (members.empty()) return false;
        if (detail::castTo<T>(members.front())) v.matching.push_back(type);
        return true;
    };
    for (; v.seen < present_.size(); ++v.seen)
        if (!decide(present_[v.seen])) v.undecided.push_back(present_[v.seen]);
    if (!v.undecided.empty()) std::erase_if(v.undecided, decide);
    return v;
}

template <class T, class F>
void SearchIndex::forEachOfType(F&& f) const {
    for (uint32_t type : view<T>().matching)
        for (Component* c : byType_[type]) f(c);
}

}  // namespace platform
