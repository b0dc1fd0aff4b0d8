// Pictures by name: the registry that scene builders fill and game code reads ("flag_3",
// "btnSoundOn"). A picture is a small value: an id for the front end, its name and its size in pixels.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/Transform.h"

namespace platform {

struct Sprite {
    int id = 0;  // 0: no picture (nothing is drawn)
    std::string name;
    Vec2 size{0.0f};

    bool empty() const { return id == 0; }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.id == b.id && a.name == b.name; }
};

class Sprites : public Service {
public:
    explicit Sprites(World& world) : Service(world) {}

    // Registers a picture (or returns the one already registered under that name).
    Sprite add(std::string name, Vec2 size = Vec2(0.0f));
    bool has(std::string_view name) const { return byName_.count(std::string(name)) > 0; }
    // The picture of that name. An unknown name gives an empty picture that keeps the name, and one
    // log line per name.
    Sprite get(std::string_view name);
    size_t count() const { return byName_.size(); }
    // Every registered picture, in the order they were added.
    std::vector<Sprite> all() const;

    // What a picture shows when its name alone does not say it (a weapon's picture: its kind, such as
    // "rifle"), so the one who paints it knows; "" when nothing was said.
    void setLook(std::string_view name, std::string look) { looks_[std::string(name)] = std::move(look); }
    std::string lookOf(std::string_view name) const;

private:
    std::unordered_map<std::string, Sprite> byName_;
    std::unordered_set<std::string> reported_;
    std::unordered_map<std::string, std::string> looks_;
};

}  // namespace platform
