// A button: click listeners that run when a player (or tap()) clicks it while it is interactable.
#pragma once

#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable {
public:
    Event<> onClick;

    // Runs the click listeners, only while the button is interactable and active; returns whether
    // it did. Listeners may deactivate or destroy the button.
    bool click();

private:
    void clicked() override { onClick.invoke(); }
};

}  // namespace platform
