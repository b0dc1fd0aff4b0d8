// The tutorial's fire volume: the first thing to walk in starts the firing step, sets the target
// board moving and stops the joystick; the dialogue goes 4 s later.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"

namespace levelplay {

class TutorialHandlerScript;

class TriggeringFireTutorial : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> effect;  // the marker on the floor
    platform::Ref<platform::Animator> fireBoardAnimator;
    platform::Ref<TutorialHandlerScript> tHandler;

    static constexpr float kDialogueStay = 4.0f;

private:
    bool isOnce = false;

    void onTriggerEnter(platform::Collider& other) override;
    void HideDialogue();
};

}  // namespace levelplay
