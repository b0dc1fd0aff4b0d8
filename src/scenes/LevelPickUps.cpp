// The level template's pick-up pieces.
#include "scenes/LevelPickUps.h"

#include "levelplay/AutoDisabler.h"
#include "levelplay/GameManagerScript.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/TouchInputButton.h"
#include "player/GrenadeHandlerScript.h"
#include "player/InGameWeaponPickupScript.h"
#include "scenes/LevelWidgets.h"
#include "scenes/WeaponTable.h"

namespace scenes {

using namespace platform;

// Fits run-time behaviour onto objects the caller has already created: a weapon pick-up, two short
// notes and the grenade button. Each builder adds components and child objects, then stores
// pointers to them in the script that will drive them. The notes and the grenade blocker are made
// inactive and wait to be switched on.
void buildWeaponPickUp(World& w, GameObject& pickUp) {
    auto& volume = pickUp.addComponent<SphereCollider>();
    volume.setRadius(1.0f);
    volume.setTrigger(true);
    auto& offers = pickUp.addComponent<player::InGameWeaponPickupScript>();
    // The three lists grow in step, so one index serves for all of them: offer 2 has ID 2, weapon
    // number 13 and the third model.
    for (size_t i = 0; i < kPickUpWeapons.size(); ++i) {
        offers.equipedWeaponID.push_back(static_cast<int>(i));
        offers.weaponOrgGameID.push_back(kPickUpWeapons[i]);
        GameObject& model = w.createObject("Model", &pickUp.transform());
        model.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
        auto& look = model.addComponent<ShapeRenderer>();
        // A number missing from the weapon table still gets a model object with the renderer's
        // default look, which keeps the lists aligned.
        if (const WeaponEntry* e = weaponByNumber(kPickUpWeapons[i])) {
            look.size = e->model.size * 1.5f;
            look.color = e->model.color;
        }
        offers.weaponModels.emplace_back(&model);
    }
    offers.pickUpObj = &pickUp;
}

void buildPickUpNotes(World& w, GameObject& manager, levelplay::GameManagerScript& gm) {
    auto note = [&](const char* name, const char* caption) -> GameObject& {
        GameObject& o = hud::widget(w, manager, name, {0.5f, 0.0f}, {0.0f, 280.0f}, {220.0f, 48.0f}, false);
        // Taken out of raycasts so that a note popping up cannot catch a touch meant for a control
        // beneath it.
        hud::panel(o, hud::kPanel).raycastTarget = false;
        hud::label(w, o, "Caption", hud::kCentre, {0.0f, 0.0f}, caption, 24, {220.0f, 48.0f});
        o.addComponent<levelplay::AutoDisabler>().time = 1.5f;
        return o;
    };
    gm.gernadePickAnim = &note("GrenadePicked", "+1 Grenade");
    gm.HealthKitPickAnim = &note("HealthKitPicked", "+1 Medical kit");
}

void buildGrenadeButton(World& w, GameObject& button) {
    auto& handler = button.addComponent<player::GrenadeHandlerScript>();
    auto* press = button.getComponent<TouchInputButton>();
    handler.btnGrenade = press;
    // The button's own backdrop is the ring, filling as the cool-down runs; the count and the blocker
    // sit on its caption.
    handler.filler = button.getComponent<Image>();
    GameObject* caption = hud::findIn(&button, "Caption");
    // Without a "Caption" child, the count and the blocker hang on the button itself.
    GameObject& top = caption ? *caption : button;
    handler.grenadeCounterTM =
        &hud::label<RichText>(w, top, "Count", {1.0f, 1.0f}, {-16.0f, -16.0f}, "", 20, {32.0f, 32.0f});
    GameObject& blocker = hud::fullScreen(w, top, "Blocker", false);
    hud::panel(blocker, Vec4(0.0f, 0.0f, 0.0f, 0.5f)).raycastTarget = false;
    handler.grenadeBlocker = &blocker;
    if (press) {
        // The listener holds a Ref, not a bare pointer, so a release after the handler is gone
        // does nothing.
        Ref<player::GrenadeHandlerScript> ref(&handler);
        press->onPointerUp.addListener([ref] {
            if (auto* h = ref.get()) h->OnGrenadeClick();
        });
    }
}

}  // namespace scenes
