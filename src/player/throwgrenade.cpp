// The grenade-throwing arm.
#include "player/throwgrenade.h"

#include "platform/physics/Rigidbody.h"
#include "platform/core/World.h"
#include "player/weaponselector.h"

namespace player {

throwgrenade::throwgrenade() { answer("throwstuff", &throwgrenade::throwstuff); }

void throwgrenade::onAwake() { myanimation = getComponent<platform::Animation>(); }

void throwgrenade::throwstuff() {
    if (!player) player = world().find("playerController");
    if (!inventory)
        if (auto* p = player.get()) inventory = p->getComponent<weaponselector>();
    platform::Animation* clips = myanimation.get();
    weaponselector* carrier = inventory.get();
    // A throw is refused while a clip is still playing, without a carrier, or with no grenades
    // left. A missing animation component does not prevent it.
    if ((clips && clips->isPlaying()) || !carrier || carrier->grenade <= 0) return;
    // The grenade is paid for at the request, so the count drops ejectdelay seconds before the
    // copy appears.
    carrier->grenade -= 1;
    startRoutine(Release());
    if (auto* source = myAudioSource.get()) {
        source->clip = throwSound;
        source->pitch = 0.9f + world().random().value() * 0.1f;
        source->play();
    }
    if (clips) clips->play("throwAnim");
}

platform::Routine throwgrenade::Release() {
    co_await platform::waitSeconds(ejectdelay);
    platform::Ref<platform::GameObject> copy(
        world().instantiate(projectile, transform().position(), transform().rotation()));
    if (!copy) co_return;
    // The push waits one frame after the copy is made, and the reference is checked again because
    // the copy may be gone by then.
    co_await platform::nextFrame();
    if (auto* c = copy.get())
        if (auto* body = c->getComponent<platform::Rigidbody>())
            body->addRelativeForce(platform::Vec3(0.0f, throwforce * 0.25f, throwforce));
}

}  // namespace player
