// A droid bullet's sound: each time the bullet is enabled, on a coin it plays its fire sound once.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace opponents {

class ScifiButtletSFXHAndler : public platform::Behaviour {
public:
    platform::AudioClip fireSFX;

private:
    void onEnable() override;
};

}  // namespace opponents
