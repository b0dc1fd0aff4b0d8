// The small in-level button panel.
#include "levelplay/InGameINventoryHandler.h"

#include "platform/core/World.h"

namespace levelplay {

// Opened by the weapon screen's close, the buttons keep their state once; opened otherwise they wait.
void InGameINventoryHandler::EnableScreen() {
    gameObject().setActive(true);
    if (!isOnce)
        SetButtonStats(false);
    else
        isOnce = false;
}

void InGameINventoryHandler::DisableScreen() {
    gameObject().setActive(false);
    SetButtonStats(true);
}

void InGameINventoryHandler::SetButtonStats(bool toSet) {
    for (auto& b : btns)
        if (auto* button = b.get()) button->interactable = toSet;
}

void InGameINventoryHandler::SetIsOnce(bool toSet) {
    world().log().info("SET");
    isOnce = toSet;
}

void InGameINventoryHandler::onDisable() {
    if (auto* park = resetPos.get()) transform().setPosition(park->transform().position());
}

}  // namespace levelplay
