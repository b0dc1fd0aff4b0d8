// The world's search index.
#include "platform/core/SearchIndex.h"

#include "platform/core/Component.h"

namespace platform {

// Keeps the lists that searches read: components grouped by concrete type number, objects grouped
// by name and by tag. Each member stores its own position in its list, so removal moves the last
// member into the gap and corrects that member's position instead of searching; list order changes
// as a result. nextViewNumber gives each searched-for type its place in views_, and the numbering
// is shared by all SearchIndex instances.
uint32_t SearchIndex::nextViewNumber() {
    static uint32_t next = 0;
    return next++;
}

void SearchIndex::addComponent(Component& c) {
    const uint32_t type = c.concreteType_;
    if (type >= byType_.size()) byType_.resize(type + 1);
    std::vector<Component*>& members = byType_[type];
    // present_ is searched only when the list is empty, because a type that emptied and came back
    // is already there; a second entry would make forEachOfType visit its components twice.
    if (members.empty() && std::find(present_.begin(), present_.end(), type) == present_.end())
        present_.push_back(type);
    c.typeSlot_ = static_cast<uint32_t>(members.size());
    members.push_back(&c);
}

void SearchIndex::removeComponent(Component& c) {
    if (c.typeSlot_ == Component::kNoSlot) return;
    std::vector<Component*>& members = byType_[c.concreteType_];
    Component* last = members.back();
    members[c.typeSlot_] = last;
    last->typeSlot_ = c.typeSlot_;
    members.pop_back();
    // Must come last: when c is itself the last member, the renumbering above has just written its
    // slot.
    c.typeSlot_ = Component::kNoSlot;
}

void SearchIndex::addObject(GameObject& o) {
    insert(byName_, o.name_, o, &GameObject::nameSlot_);
    insert(byTag_, o.tag_, o, &GameObject::tagSlot_);
}

void SearchIndex::removeObject(GameObject& o) {
    erase(byName_, o.name_, o, &GameObject::nameSlot_);
    erase(byTag_, o.tag_, o, &GameObject::tagSlot_);
}

void SearchIndex::rename(GameObject& o, std::string name) {
    // Must run before name_ changes, since the list is found under the old name.
    erase(byName_, o.name_, o, &GameObject::nameSlot_);
    o.name_ = std::move(name);
    insert(byName_, o.name_, o, &GameObject::nameSlot_);
}

void SearchIndex::retag(GameObject& o, std::string tag) {
    erase(byTag_, o.tag_, o, &GameObject::tagSlot_);
    o.tag_ = std::move(tag);
    insert(byTag_, o.tag_, o, &GameObject::tagSlot_);
}

const std::vector<GameObject*>& SearchIndex::lookup(const ObjectMap& map, std::string_view key) {
    static const std::vector<GameObject*> none;
    auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

void SearchIndex::insert(ObjectMap& map, const std::string& key, GameObject& o, Slot slot) {
    auto it = map.find(std::string_view(key));
    if (it == map.end()) it = map.emplace(key, std::vector<GameObject*>{}).first;
    o.*slot = static_cast<uint32_t>(it->second.size());
    it->second.push_back(&o);
}

void SearchIndex::erase(ObjectMap& map, const std::string& key, GameObject& o, Slot slot) {
    auto it = map.find(std::string_view(key));
    if (it == map.end()) return;
    std::vector<GameObject*>& members = it->second;
    const uint32_t at = o.*slot;
    // An object that is not at its recorded position is not in this list, so a repeated removal
    // does nothing.
    if (at >= members.size() || members[at] != &o) return;
    GameObject* last = members.back();
    members[at] = last;
    last->*slot = at;
    members.pop_back();
    // Dropping the empty list ends the life of any reference lookup returned for this key.
    if (members.empty()) map.erase(it);
}

}  // namespace platform
