// The hand pointer.
#include "menuscene/HandTutorial.h"

#include <algorithm>

#include "platform/services/PreferenceStore.h"
#include "progress/SavedKeys.h"

namespace menuscene {

platform::InstanceSlot<HandTutorial> HandTutorial::Instance;

// Applies the saved stage when the menu starts, so hands followed in an earlier session go away
// without a new click.
void HandTutorial::onStart() { showStage(); }

void HandTutorial::onStartBtn() { moveTo(kStartPressed); }

void HandTutorial::onMapSelection() { moveTo(kMapChosen); }

void HandTutorial::onLevelSelection() { moveTo(kLevelChosen); }

void HandTutorial::moveTo(int stage) {
    // The larger of the saved and the new stage is kept: with 3 saved, pressing start gives max(3,
    // 1) = 3, and the view follows stage 3.
    platform::PreferenceStore& store = platform::prefs();
    store.setInt(progress::keys::HandTutorial, std::max(store.getInt(progress::keys::HandTutorial), stage));
    showStage();
}

// Only ever hides hands and never switches one on. A stage of 0 leaves them all as the scene set
// them up.
void HandTutorial::showStage() {
    const int stage = platform::prefs().getInt(progress::keys::HandTutorial);
    auto hide = [&](size_t hand) {
        if (hand < handImages.size())
            if (platform::GameObject* h = handImages[hand].get()) h->setActive(false);
    };
    // The level hand stays: the last stage hides the same hands as the map choice.
    if (stage == kStartPressed) hide(0);
    if (stage == kMapChosen || stage == kLevelChosen) {
        hide(0);
        hide(1);
    }
}

}  // namespace menuscene
