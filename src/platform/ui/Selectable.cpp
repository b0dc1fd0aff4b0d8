// Press state of pressable widgets.
#include "platform/ui/Selectable.h"

namespace platform {

bool Selectable::beginPress(Vec2 at) {
    if (!isInteractable()) return false;
    // The count rises before the hook and the listeners run, so a cancelPress made from inside
    // them finds this press and sends its up.
    ++presses_;
    // pressedAt may lead to this widget's destruction, so the Ref is tested before a member is
    // touched again.
    Ref<Selectable> self(this);
    pressedAt(at);
    if (self) onPointerDown.invoke();
    return true;
}

void Selectable::dragPress(Vec2 at) {
    if (presses_ > 0 && isInteractable()) draggedTo(at);
}

bool Selectable::endPress() {
    if (presses_ == 0) return false;
    --presses_;
    onPointerUp.invoke();
    return true;
}

void Selectable::cancelPress() {
    if (presses_ == 0) return;
    // Zeroed before the event, so a listener that disables the widget, and so comes back here
    // through onDisable, finds nothing to end. One up covers all the presses held.
    presses_ = 0;
    onPointerUp.invoke();
}

void Selectable::clickPress() {
    if (isInteractable()) clicked();
}

}  // namespace platform
