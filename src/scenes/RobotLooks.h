// What a robot looks like: not a person but a machine on two jointed legs, a steel hull with a lamp
// in its chest under a sensor head with a glowing visor, shoulder pads in the enemy's red; the melee
// robot carries blades on both arms, the shotgun robot a drum-fed barrel on its right arm and twin
// eyes. The hit boxes stay where they are, unseen; the parts hang from them.
#pragma once

#include "platform/core/World.h"

namespace scenes {

struct RobotFigure {
    platform::GameObject* chassis = nullptr;  // hit boxes
    platform::GameObject* head = nullptr;
    bool melee = true;
    platform::Vec4 metal{0.55f, 0.55f, 0.6f, 1.0f};
};

void dressRobot(platform::World& w, const RobotFigure& f);

}  // namespace scenes
