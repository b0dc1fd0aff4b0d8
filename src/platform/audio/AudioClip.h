// Sound clips by name: the registry that scene builders fill and game code reads. A clip is a small
// value: an id for the front end's mixer, its name and its length in seconds.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Service.h"

namespace platform {

struct AudioClip {
    int id = 0;  // 0: no clip (nothing plays)
    std::string name;
    float length = 0.0f;  // seconds at pitch 1

    bool empty() const { return id == 0; }
    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.id == b.id && a.name == b.name; }
};

class AudioClips : public Service {
public:
    explicit AudioClips(World& world) : Service(world) {}

    // Registers a clip (or returns the one already registered under that name). A negative length
    // counts as 0.
    AudioClip add(std::string name, float lengthSeconds);
    bool has(std::string_view name) const { return byName_.count(std::string(name)) > 0; }
    // The clip of that name. An unknown name gives an empty, zero-length clip that keeps the name, and
    // one log line per name.
    AudioClip get(std::string_view name);
    size_t count() const { return byName_.size(); }

private:
    std::unordered_map<std::string, AudioClip> byName_;
    std::unordered_set<std::string> reported_;
};

}  // namespace platform
