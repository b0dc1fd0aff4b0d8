// The survival continue panel.
#include "levelplay/SurvivalModeContinuePanel.h"

#include "levelplay/UIManagerScript.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "words/Tags.h"

namespace levelplay {

namespace {
// Finds the player's canvas and the touch controls' object by tag, one lookup per frame until each
// is found, and keeps both for the continue button. The click hides the panel, enables the
// canvases found so far and returns the time scale to normal.
void enableCanvas(platform::GameObject* o) {
    if (!o) return;
    if (auto* c = o->getComponent<platform::Canvas>()) c->setEnabled(true);
}
}  // namespace

void SurvivalModeContinuePanel::onStart() {
    found1 = false;
    found2 = false;
}

void SurvivalModeContinuePanel::onUpdate() {
    // The two searches are independent and go on until they succeed, so an object that appears
    // after this panel has started is still picked up.
    if (!found1)
        if (platform::GameObject* o = world().findWithTag(words::kPlayerCanvasTag)) {
            canvas = o;
            found1 = true;
        }
    if (!found2)
        if (platform::GameObject* o = world().findWithTag(words::kTouchControlCanvasTag)) {
            controls = o;
            found2 = true;
        }
}

void SurvivalModeContinuePanel::ClickContinue() {
    if (platform::GameObject* panel = Panel.get()) panel->setActive(false);
    if (found1) enableCanvas(canvas.get());
    // The touch controls' canvas sits on the first child of their tagged object.
    if (found2)
        if (platform::GameObject* top = controls.get())
            if (platform::Transform* first = top->transform().child(0)) enableCanvas(&first->gameObject());
    if (UIManagerScript* ui = UIManagerScript::Insatnce.get()) ui->ToSetTimeScle(true);
}

}  // namespace levelplay
