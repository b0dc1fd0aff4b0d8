// The tutorial level "WarhouseEnvironment": the warehouse, the gameplay objects with the tutorial's
// controls, its dialogue and pointers, the target board, the demonstration enemy and the last fight.
#pragma once

#include "platform/core/World.h"

namespace scenes {

inline constexpr const char* kTutorialTexts[] = {
    "Drag on the right side of the screen to look around.",
    "Use the joystick to walk to the marker on the floor.",
    "Tap Fire to shoot the target board, then shoot the walking enemy.",
    "Tap Guns to switch to another weapon.",
    "Well done! Clear the room behind the barrier.",
};

void registerTutorialScene(platform::World& world);
void buildTutorialScene(platform::World& world);

}  // namespace scenes
