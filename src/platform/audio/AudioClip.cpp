// The clip registry.
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/World.h"

namespace platform {

// Holds clips by name and hands out copies. Entries are never removed, so ids run 1, 2, 3 in order
// of registration, and 0 stays free for the empty clip that get() returns for an unknown name.
AudioClip AudioClips::add(std::string name, float lengthSeconds) {
    auto it = byName_.find(name);
    if (it != byName_.end()) return it->second;
    AudioClip c;
    c.id = static_cast<int>(byName_.size()) + 1;
    c.name = name;
    // NaN and infinity also become 0.
    c.length = (std::isfinite(lengthSeconds) && lengthSeconds > 0.0f) ? lengthSeconds : 0.0f;
    byName_.emplace(std::move(name), c);
    return c;
}

AudioClip AudioClips::get(std::string_view name) {
    auto it = byName_.find(std::string(name));
    if (it != byName_.end()) return it->second;
    // The insert succeeds only the first time.
    if (reported_.insert(std::string(name)).second)
        world().log().warning("sound clip '" + std::string(name) +
                              "' is not registered; add it with AudioClips::add in the scene builder");
    AudioClip c;
    c.name = std::string(name);
    return c;
}

}  // namespace platform
