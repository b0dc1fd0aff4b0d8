// The survival alive-count panel: hidden once at the start of a survival level, shown again by the
// level manager when the start countdown ends.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class SoloModeHandlerScript;

class AlivePanelController : public platform::Behaviour {
public:
    void Enable();
    // Switches the panel's image and animator and the activity of each of its children.
    void setEnable(bool val);

private:
    void onFixedUpdate() override;

    bool onceHide = false;
    platform::Ref<SoloModeHandlerScript> handlerScript;
};

}  // namespace levelplay
