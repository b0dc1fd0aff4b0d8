// The six-shot revolver.
#include "player/revolver.h"

#include <array>

#include "platform/core/World.h"

namespace player {

using platform::GameObject;

namespace {

// Which cartridges show for each count of loaded chambers: they load in the order 5, 6, 3, 4, 2, 1.
constexpr std::array<std::array<bool, 6>, 7> kShown = {{
    {false, false, false, false, false, false},
    {false, false, false, false, true, false},
    {false, false, false, false, true, true},
    {false, false, true, false, true, true},
    {false, false, true, true, true, true},
    {false, true, true, true, true, true},
    {true, true, true, true, true, true},
}};

}  // namespace

// A count outside 0 to 6 leaves the models as they were, because the count picks one of the seven
// rows of kShown. With bulletactivator at 2, the row shows only bullet5 and bullet6.
void revolver::MovingParts() {
    if (bulletactivator < 0 || bulletactivator > 6) return;
    const Object* cartridges[] = {&bullet1, &bullet2, &bullet3, &bullet4, &bullet5, &bullet6};
    for (size_t i = 0; i < 6; ++i)
        if (GameObject* o = cartridges[i]->get()) o->setActive(kShown[static_cast<size_t>(bulletactivator)][i]);
}

// The clips stand in loading order, so the number of loaded chambers is also the index of the next
// one to fill: with 2 loaded, the result is reloadB3Anim. A count outside 0 to 5 gets
// reloadB1Anim. The reference is to a member string, so it stays usable across the wait in
// ChamberByChamber.
const std::string& revolver::ChamberClip(int loaded) const {
    const std::string* clips[] = {&reloadB5Anim, &reloadB6Anim, &reloadB3Anim, &reloadB4Anim, &reloadB2Anim, &reloadB1Anim};
    return *clips[loaded >= 0 && loaded < 6 ? loaded : 5];
}

void revolver::StartReload() {
    startRoutine(ChamberByChamber());
    ReloadVoice();
}

platform::Routine revolver::ChamberByChamber() {
    BeginReloadFlags();
    PlayOn(myAudioSource.get(), toreloadSound, 1.0f);
    PlayClip(toreloadAnim);
    const float opening = ClipLength(toreloadAnim);
    co_await platform::waitSeconds(opening * 0.6f);
    // The case count is taken before the loop changes currentammo: 2 rounds left of 6 drop 4
    // cases, and the models then fall back to those 2.
    startRoutine(DropCases(clipSize - currentammo));
    bulletactivator = currentammo;
    co_await platform::waitSeconds(opening * 0.4f);
    while (currentammo != clipSize && ammo >= 1) {
        // A cylinder has six chambers: a larger clip loads its further rounds with the last one's clip.
        const std::string& chamber = ChamberClip(bulletactivator);
        PlayClip(chamber);
        PlayOn(myAudioSource.get(), reloadonceSound, 1.0f);
        // The model count moves ahead of the magazine during the clip; the round itself is counted
        // only once the clip has run.
        bulletactivator += 1;
        co_await platform::waitSeconds(ClipLength(chamber));
        ammo -= 1;
        currentammo += 1;
        MirrorReserve();
    }
    PlayOn(myAudioSource.get(), reloadlastSound, 1.0f);
    PlayClip(reloadlastAnim);
    co_await platform::waitSeconds(ClipLength(reloadlastAnim));
    EndReloadFlags();
}

}  // namespace player
