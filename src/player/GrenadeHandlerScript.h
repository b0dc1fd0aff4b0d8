// The on-screen grenade button: the grenades shown on it, the cool-down ring that fills in real time
// after each throw, and the blocker that covers it while it cannot be pressed.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace player {

class GrenadeHandlerScript : public platform::Behaviour {
public:
    static constexpr float kFillStep = 0.025f;    // the ring's growth per step
    static constexpr float kFillInterval = 0.1f;  // real seconds between steps

    int grenadeCounter = 5;  // grenades shown on the button; the saved count on enable
    platform::Ref<platform::Selectable> btnGrenade;
    platform::Ref<platform::Image> filler;        // the cool-down ring
    platform::Ref<platform::RichText> grenadeCounterTM;
    platform::Ref<platform::GameObject> grenadeBlocker;

    void OnGrenadeClick();
    void UpgradeGrenade();

    bool coolingDown() const { return coolDown != 0; }

private:
    void onEnable() override;
    platform::Routine CoolDown();
    void SetReady(bool ready);
    void ShowCount();
    int ShownCount() const;

    platform::RoutineId coolDown = 0;
};

}  // namespace player
