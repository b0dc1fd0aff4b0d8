// A touch-to-collect item.
#include "player/PickUps.h"

#include <string>

#include "audio/SoundHandlerScript.h"
#include "levelplay/GameManagerScript.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/PreferenceStore.h"
#include "player/GrenadeHandlerScript.h"
#include "player/playercontroller.h"
#include "progress/SavedKeys.h"
#include "words/Tags.h"

namespace player {

namespace keys = progress::keys;

namespace {
// The player's touch plays the pick-up sound, adds to the saved counts, tells the live grenade
// button or player about it and finally destroys the item. The two kinds are tested separately, so
// an item with both flags gives both, and one with neither still sounds and disappears.
void Show(const platform::Ref<platform::GameObject>& o) {
    if (platform::GameObject* shown = o.get()) shown->setActive(true);
}
}  // namespace

void PickUps::onTriggerEnter(platform::Collider& other) {
    if (!other.compareTag(words::kPlayerTag)) return;
    if (auto* director = audio::SoundHandlerScript::Insatnce.get()) director->pickUPSoundPlay();
    platform::PreferenceStore& store = platform::prefs();
    auto* gm = levelplay::GameManagerScript::Instance.get();
    if (isGrenades) {
        const int total = store.getInt(keys::GrenadeCounter) + 1;
        // The new total must be stored before UpgradeGrenade runs, because the button reads its
        // count back from the store.
        store.setInt(keys::GrenadeCounter, total);
        world().log().info("TotalGrenade " + std::to_string(total));
        if (gm) Show(gm->gernadePickAnim);
        if (auto* button = world().findObjectOfType<GrenadeHandlerScript>()) button->UpgradeGrenade();
    }
    if (isMedKit) {
        store.setInt(keys::TotalKits, store.getInt(keys::TotalKits) + 1);
        if (gm) Show(gm->HealthKitPickAnim);
        if (auto* pc = world().findObjectOfType<playercontroller>()) pc->AddSyringe();
    }
    // The glow is a reference of its own and is destroyed separately, as it need not be a child of
    // the item.
    if (platform::GameObject* glow = particle.get()) world().destroy(*glow);
    world().destroy(gameObject());
}

}  // namespace player
