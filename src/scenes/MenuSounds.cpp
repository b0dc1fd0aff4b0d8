// The start-up scene's sting: one short sound as the title card settles.
#include "audio/SoundPlayWithDelay.h"
#include "platform/audio/AudioClip.h"
#include "scenes/MenuScenes.h"

namespace scenes {

void placeTitleSting(platform::World& w) {
    auto& sting = w.createObject("TitleSting").addComponent<audio::SoundPlayWithDelay>();
    sting.clip = w.service<platform::AudioClips>().add("titleSting", 1.2f);
    sting.delay = 0.8f;
}

}  // namespace scenes
