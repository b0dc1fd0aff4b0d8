// The slug launcher.
#include "player/slugger.h"

#include "platform/core/World.h"

namespace player {

// Scaling by the frame time keeps the retraction speed independent of the frame rate; the argument
// is ignored.
float slugger::RetractStep(float) { return 5.0f * time().deltaTime(); }

void slugger::Shoot(float kick) {
    Kick(kick);
    MuzzleFlash();
    Launch(projectile, projectilePos);
    EjectShell();
    PlayShotSound(fireAudioSource.get());
    PlayClip(fireAnim, fireAnimSpeed);
    currentammo -= 1;
    // The shot that empties the magazine asks for the reload itself.
    if (currentammo < 1) reload();
}

}  // namespace player
