// The self-hiding indicator.
#include "levelplay/AutoDisabler.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace levelplay {

// Each enable starts a routine that waits `time` seconds, then hides the object at once or closes
// its animator first.
void AutoDisabler::onEnable() { startRoutine(HideAfterTime()); }

platform::Routine AutoDisabler::HideAfterTime() {
    co_await platform::waitSeconds(time);
    if (isHeadshotAnim) {
        if (auto* animator = getComponent<platform::Animator>()) animator->setBool("isOn", false);
        // The object has to stay active for this extra second, or the closing animation would be
        // cut off.
        invoke(&AutoDisabler::DisablingHeadshotIcon, 1.0f);
    } else {
        gameObject().setActive(false);
    }
}

void AutoDisabler::PlayVO() {
    if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(VO, 1.0f);
}

void AutoDisabler::DisablingHeadshotIcon() { gameObject().setActive(false); }

}  // namespace levelplay
