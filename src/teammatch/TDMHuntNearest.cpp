// A team-match member going after the nearest opponent.
#include "teammatch/TDMHuntNearest.h"

#include "platform/ai/AITargetFinder.h"
#include "platform/core/World.h"

namespace teammatch {

void TDMHuntNearest::onEnable() {
    // Spread over the members, so their searches fall in different frames.
    const float first = seekSeconds * world().random().range(0.1f, 1.0f);
    invokeRepeating(&TDMHuntNearest::Seek, first, seekSeconds);
}

void TDMHuntNearest::Seek() {
    auto* finder = getComponent<platform::AITargetFinder>();
    if (!finder || !finder->enabled() || finder->isAware()) return;
    finder->checkAwareness(true);
}

}  // namespace teammatch
