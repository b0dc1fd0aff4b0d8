// A start-up tween that a scene puts on any object: after a delay it moves, turns or scales its
// target once or in a loop, up to three tweens at once, in real time so that it plays on while the
// game is paused; the object's sound, if it has one, goes with the first.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/effects/Tween.h"

namespace player {

class ItweeEffectGenerator : public platform::Behaviour {
public:
    enum class EffectType { None = 0, MoveTo = 1, RotateTo = 2, ScaleTo = 3, MoveFrom = 4 };

    platform::Ref<platform::GameObject> target;  // its own object when empty
    EffectType effectType1 = EffectType::None, effectType2 = EffectType::None, effectType3 = EffectType::None;
    platform::Vec3 movePosition{0.0f};
    platform::Vec3 scaleVector{1.0f};
    std::string angle = "z";     // the axis of the turn: "x", "y" or "z"
    float angleRotaion = 0.0f;   // degrees
    float speed = 0.0f, time = 1.0f, delay = 0.0f;
    platform::LoopType looptype = platform::LoopType::None;
    platform::EaseType easeType = platform::EaseType::Linear;
    bool isLocal = false;
    bool startDelay = false;     // no use
    float startDelayDuration = 0.0f;

private:
    void onStart() override;
    platform::Routine Generate();
    void Start(EffectType effect, bool first);
};

}  // namespace player
