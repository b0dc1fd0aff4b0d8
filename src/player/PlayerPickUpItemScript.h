// The mission item picked up by holding a button: standing by it shows the hold button and its fill;
// holding fills it, ever faster the longer the button is held, and a full fill takes the item.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace player {

class PlayerPickUpItemScript : public platform::Behaviour {
public:
    static constexpr float kFillStep = 0.001f;
    static constexpr float kFillInterval = 0.15f;
    static constexpr int kPickUpLevel = 6;  // the level that completes on its kills once the item is taken

    platform::Ref<platform::GameObject> objToPick;
    bool isComplete = false;
    bool isPress = false, isTap = false;
    platform::Ref<platform::Image> filler;                // hold progress
    platform::Ref<platform::GameObject> btnPressButton;   // the hold button
    platform::Ref<platform::GameObject> effect;           // the item's marker
    platform::Ref<platform::GameObject> bombIcon;         // on the HUD once taken
    std::string messageOnPickup;

    void OnButtonDown();
    void OnButtonUp();

private:
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onUpdate() override;
    platform::Routine Progress();
    void Picked();
    void SetFill(float f);
};

}  // namespace player
