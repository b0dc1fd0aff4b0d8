// The start-up tween.
#include "player/ItweeEffectGenerator.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace player {

// Generate waits out startDelayDuration, settles the target and then hands up to three effects to
// the tween service through Start. The three share one set of options, so they run side by side
// with the same time, delay, easing and loop.
void ItweeEffectGenerator::onStart() { startRoutine(Generate()); }

platform::Routine ItweeEffectGenerator::Generate() {
    co_await platform::waitSeconds(startDelayDuration);
    // An empty target is filled in only after the wait, so one assigned meanwhile is kept.
    if (!target) target = &gameObject();
    Start(effectType1, true);
    // The sound gets the same delay as the tweens, so both begin together.
    if (auto* sound = getComponent<platform::AudioSource>()) sound->playDelayed(delay);
    Start(effectType2, false);
    Start(effectType3, false);
}

void ItweeEffectGenerator::Start(EffectType effect, bool first) {
    platform::GameObject* o = target.get();
    if (!o) return;
    platform::TweenOptions options;
    options.time = time;
    options.delay = delay;
    options.ease = easeType;
    options.loop = looptype;
    options.isLocal = isLocal;
    options.ignoreTimeScale = true;
    auto& tweens = world().service<platform::Tween>();
    switch (effect) {
        case EffectType::MoveTo: tweens.moveTo(*o, movePosition, options); break;
        case EffectType::MoveFrom:
            if (first) tweens.moveFrom(*o, movePosition, options);  // a move-from only leads
            break;
        case EffectType::RotateTo:
            // Only a turn is given the speed; the other effects go by time alone.
            options.speed = speed;
            tweens.rotateTo(*o, angle, angleRotaion, options);
            break;
        case EffectType::ScaleTo: tweens.scaleTo(*o, scaleVector, options); break;
        case EffectType::None: break;
    }
}

}  // namespace player
