// The on-screen grenade button.
#include "player/GrenadeHandlerScript.h"

#include <cstdlib>
#include <string>

#include "audio/SoundHandlerScript.h"
#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "progress/SavedKeys.h"

namespace player {

namespace keys = progress::keys;

// A level starts with the saved count. A button shown with grenades left is ready, also when a
// cool-down was cut short by hiding it.
void GrenadeHandlerScript::onEnable() {
    coolDown = 0;
    grenadeCounter = platform::prefs().getInt(keys::GrenadeCounter);
    SetReady(grenadeCounter > 0);
    ShowCount();
}

void GrenadeHandlerScript::OnGrenadeClick() {
    grenadeCounter -= 1;
    SetReady(false);
    if (ShownCount() != 0) coolDown = startRoutine(CoolDown());
    if (grenadeCounter == 0) SetReady(false);
    ShowCount();
    if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->TriggerGrenadeVO();
}

// A picked-up grenade: the count goes back to the saved one, and an empty button waiting for no
// cool-down is ready again.
void GrenadeHandlerScript::UpgradeGrenade() {
    grenadeCounter = platform::prefs().getInt(keys::GrenadeCounter);
    ShowCount();
    if (!coolingDown() && grenadeCounter > 0) SetReady(true);
}

platform::Routine GrenadeHandlerScript::CoolDown() {
    platform::Image* ring = filler.get();
    // Counted in whole steps, so forty of them make exactly a full ring.
    const int steps = static_cast<int>(1.0f / kFillStep + 0.5f);
    for (int step = 1; step <= steps; ++step) {
        co_await platform::waitRealSeconds(kFillInterval);
        world().log().info("Filling");
        if (ring) ring->setFillAmount(static_cast<float>(step) * kFillStep);
    }
    coolDown = 0;
    SetReady(true);
    if (grenadeCounter <= 0) SetReady(false);
}

void GrenadeHandlerScript::SetReady(bool ready) {
    if (auto* b = btnGrenade.get()) b->interactable = ready;
    if (auto* blocker = grenadeBlocker.get()) blocker->setActive(!ready);
    if (auto* ring = filler.get()) ring->setFillAmount(ready ? 1.0f : 0.0f);
}

void GrenadeHandlerScript::ShowCount() {
    if (auto* label = grenadeCounterTM.get()) label->text = std::to_string(grenadeCounter);
}

int GrenadeHandlerScript::ShownCount() const {
    const platform::RichText* label = grenadeCounterTM.get();
    return label ? std::atoi(label->plainText().c_str()) : grenadeCounter + 1;
}

}  // namespace player
