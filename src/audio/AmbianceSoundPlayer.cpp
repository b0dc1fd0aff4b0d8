// Ambience clips and random voice lines on their schedules.
#include "audio/AmbianceSoundPlayer.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace audio {

// Sets one timer for each ambience clip present and, when asked, one for random voice lines; the
// timers then play clips on this object's audio source. The timed calls take no arguments, so
// three small methods stand for clips 0, 1 and 2 and pass their number to PlayAmbiance. The lists
// are matched by position: clip 1 uses time[1] and repeatTime[1].
void AmbianceSoundPlayer::onStart() {
    using Call = void (AmbianceSoundPlayer::*)();
    const Call calls[3] = {&AmbianceSoundPlayer::GenerateAmbianceSound1, &AmbianceSoundPlayer::GenerateAmbianceSound2,
                           &AmbianceSoundPlayer::GenerateAmbianceSound03};
    for (size_t i = 0; i < 3; ++i) {
        // An empty clip skips only its own slot: with clips 0 and 2 filled, both are scheduled,
        // and clip 2 still reads entry 2 of each list.
        if (i >= ambianceSound1Solo.size() || ambianceSound1Solo[i].empty()) continue;
        if (i >= time.size() || i >= repeatTime.size()) {
            world().log().error(gameObject().path() + ": ambience clip " + std::to_string(i) +
                                " has no entry in time/repeatTime; give both lists an entry per clip");
            continue;
        }
        Schedule(calls[i], time[i], repeatTime[i]);
    }
    if (IsRandomVO) Schedule(&AmbianceSoundPlayer::playRandomVO, randomVoTime, randomVorepeatTime);
}

void AmbianceSoundPlayer::Schedule(void (AmbianceSoundPlayer::*call)(), float first, float repeat) {
    // An interval of 0 or less is a clip heard once, not one started every frame.
    if (repeat > 0.0f)
        invokeRepeating(call, first, repeat);
    else
        invoke(call, first);
}

void AmbianceSoundPlayer::PlayAmbiance(size_t index) {
    // The index is not checked here. onStart schedules only slots it found in the list, so the
    // list must not shrink while timers run.
    if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(ambianceSound1Solo[index]);
}

void AmbianceSoundPlayer::GenerateAmbianceSound1() { PlayAmbiance(0); }
void AmbianceSoundPlayer::GenerateAmbianceSound2() { PlayAmbiance(1); }
void AmbianceSoundPlayer::GenerateAmbianceSound03() { PlayAmbiance(2); }

void AmbianceSoundPlayer::playRandomVO() {
    world().log().info("randomVO");
    // Checked at each call, before pick needs an element, so a repeating timer logs the error each
    // time.
    if (randomVO.empty()) {
        world().log().error(gameObject().path() + ": IsRandomVO is set but randomVO is empty; add voice lines or clear IsRandomVO");
        return;
    }
    const platform::AudioClip& clip = world().random().pick(randomVO);
    const float volume = world().random().range(0.5f, 0.8f);
    if (auto* source = getComponent<platform::AudioSource>()) source->playOneShot(clip, volume);
}

}  // namespace audio
