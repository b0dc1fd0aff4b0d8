// The store's tab switch.
#include "menus/WeaponSelectionHandlerNew.h"

#include "audio/SoundHandlerScript.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace menus {

// Switches all panels off first, so the one opened next goes from inactive to active even if it
// was showing before. The second panel is the default, and the first is used only when it is the
// sole one.
void WeaponSelectionHandlerNew::onEnable() {
    if (Panels.empty()) return;
    for (const auto& panel : Panels)
        if (platform::GameObject* p = panel.get()) p->setActive(false);
    ActivatePanel(Panels.size() >= 2 ? 1 : 0);
}

// An id outside the list changes nothing and plays no sound. A successful switch, including the
// one made by onEnable, ends with the button sound.
void WeaponSelectionHandlerNew::ActivatePanel(int id) {
    if (id < 0 || id >= static_cast<int>(Panels.size())) return;
    for (size_t i = 0; i < Panels.size(); ++i) {
        const bool chosen = static_cast<int>(i) == id;
        if (platform::GameObject* p = Panels[i].get()) {
            p->setActive(chosen);
            if (chosen && p->transform().childCount() > 0) p->transform().child(0)->gameObject().setActive(true);
        }
        // The button list may be shorter than the panel list; panels beyond its end still switch,
        // without a tab to mark.
        if (i < Buttons.size())
            if (platform::Button* b = Buttons[i].get())
                if (auto* image = b->gameObject().getComponent<platform::Image>()) image->sprite = chosen ? selectedImage : normalImage;
    }
    if (auto* shs = platform::findObjectOfType<audio::SoundHandlerScript>()) shs->TriggerBtnNormalSFX();
}

}  // namespace menus
