// Buttons.
#include "platform/ui/Button.h"

namespace platform {

// Reads no member after the listeners return, since they may destroy the button.
bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

}  // namespace platform
