// The survivor badge of levels that count the enemies still standing (survival and last man
// standing): each time those left, the player included, reach a multiple of 5 after the first kill,
// the badge flashes the number and the count is announced 2 s later.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace teammatch {

class ShowInGameRankController : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> RankBadge;  // restarted by switching it off and on
    platform::Ref<platform::Text> rankText;
    bool shown = true;
    bool audioPlayed = false;
    std::vector<platform::AudioClip> audioClips;  // not read

    static constexpr float kAnnounceDelay = 2.0f;

private:
    void onStart() override;
    void onUpdate() override;
    platform::Routine Announce(int index);

    platform::Ref<platform::AudioSource> audioSource;
};

}  // namespace teammatch
