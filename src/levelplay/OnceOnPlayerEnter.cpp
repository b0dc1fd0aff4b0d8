// The level's walk-in triggers.
#include "levelplay/OnceOnPlayerEnter.h"

#include "platform/physics/Collider.h"
#include "words/Tags.h"

namespace levelplay {

void OnceOnPlayerEnter::onTriggerEnter(platform::Collider& other) {
    if (isOnce || !other.compareTag(words::kPlayerTag)) return;
    // Marked before acting: a second collider of the player in this step finds it done.
    isOnce = true;
    OnPlayerEnter();
}

}  // namespace levelplay
