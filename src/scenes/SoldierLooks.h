// What a soldier looks like: legs jointed at hip and knee ("LegL", "KneeL" …, for the front end
// to walk and crouch them) with boots, a shirt under a vest, arms that hold the gun, a head
// under a helmet, in the uniform's colour with the side's colour on the helmet band, the vest's
// stripe and the armbands, so friend and foe read apart at a distance. The hit boxes stay where
// they are, unseen; the figure's parts hang from them, so a falling body takes its look along.
#pragma once

#include "platform/core/World.h"

namespace scenes {

struct SoldierFigure {
    platform::GameObject* legs = nullptr;   // hit boxes
    platform::GameObject* torso = nullptr;
    platform::GameObject* head = nullptr;
    platform::GameObject* gunArm = nullptr;  // the aiming pivot at the right shoulder
    platform::Vec4 uniform{0.25f, 0.3f, 0.2f, 1.0f};
    platform::Vec4 side{0.8f, 0.15f, 0.1f, 1.0f};  // the side's colour
};

void dressSoldier(platform::World& w, const SoldierFigure& f);

}  // namespace scenes
