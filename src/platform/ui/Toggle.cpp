// Toggles.
#include "platform/ui/Toggle.h"

namespace platform {

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    // Value and graphic change before the listeners run, so a listener that reads isOn() gets the
    // new value.
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace platform
