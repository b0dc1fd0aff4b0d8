// What the level's walk-in triggers share: they act the first time the player walks into their
// volume, and only once, even when several of the player's colliders enter in the same step.
#pragma once

#include "platform/core/Component.h"

namespace levelplay {

class OnceOnPlayerEnter : public platform::Behaviour {
protected:
    virtual void OnPlayerEnter() = 0;

private:
    bool isOnce = false;

    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace levelplay
