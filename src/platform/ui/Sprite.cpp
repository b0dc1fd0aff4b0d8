// The picture registry.
#include "platform/ui/Sprite.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

Sprite Sprites::add(std::string name, Vec2 size) {
    auto it = byName_.find(name);
    // A second add under the same name keeps the first size and ignores the new one.
    if (it != byName_.end()) return it->second;
    Sprite s;
    // Ids start at 1 because 0 means no picture. Entries are not removed, so the size gives a
    // fresh id: the third picture gets 3.
    s.id = static_cast<int>(byName_.size()) + 1;
    s.name = name;
    s.size = size;
    byName_.emplace(std::move(name), s);
    return s;
}

Sprite Sprites::get(std::string_view name) {
    auto it = byName_.find(std::string(name));
    if (it != byName_.end()) return it->second;
    // insert tells whether the name is new to the set, so a lookup repeated each frame logs once.
    if (reported_.insert(std::string(name)).second)
        world().log().warning("picture '" + std::string(name) +
                              "' is not registered; add it with Sprites::add in the scene builder");
    Sprite s;
    s.name = std::string(name);
    return s;
}

std::vector<Sprite> Sprites::all() const {
    std::vector<Sprite> out;
    out.reserve(byName_.size());
    for (const auto& [name, sprite] : byName_) out.push_back(sprite);
    // The map has no useful order; ids rise with each add, so sorting by them restores it.
    std::sort(out.begin(), out.end(), [](const Sprite& a, const Sprite& b) { return a.id < b.id; });
    return out;
}

std::string Sprites::lookOf(std::string_view name) const {
    auto it = looks_.find(std::string(name));
    return it == looks_.end() ? std::string() : it->second;
}

}  // namespace platform
