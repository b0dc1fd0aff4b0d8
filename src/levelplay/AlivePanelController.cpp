// The survival alive-count panel.
#include "levelplay/AlivePanelController.h"

#include "levelplay/SoloModeHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/core/World.h"

namespace levelplay {

// Switches the panel's image, animator and children together, on by call from outside and off by
// the fixed step once the solo flow reports last man standing.
void AlivePanelController::Enable() { setEnable(true); }

void AlivePanelController::setEnable(bool val) {
    if (auto* image = getComponent<platform::Image>()) image->setEnabled(val);
    if (auto* animator = getComponent<platform::Animator>()) animator->setEnabled(val);
    // The panel's own object stays active, so its fixed step can go on looking for the flow.
    for (platform::Transform* child : transform().children()) child->gameObject().setActive(val);
}

void AlivePanelController::onFixedUpdate() {
    if (!handlerScript) handlerScript = world().findObjectOfType<SoloModeHandlerScript>();
    SoloModeHandlerScript* flow = handlerScript.get();
    if (flow && flow->isLastManStanding && !onceHide) {
        // Set for good, so a later Enable() is not undone by the next fixed step.
        onceHide = true;
        setEnable(false);
    }
}

}  // namespace levelplay
