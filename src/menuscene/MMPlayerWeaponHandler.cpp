// The walk-through's weapon clips.
#include "menuscene/MMPlayerWeaponHandler.h"

#include <optional>

#include "menuscene/MMActionManagerScript.h"
#include "platform/animation/Animation.h"
#include "platform/core/MathUtil.h"
#include "platform/core/World.h"

namespace menuscene {

using platform::Animation;
using platform::WrapMode;

namespace {

// The clips of one weapon, by animation code.
struct WeaponClips {
    const char* fire;
    const char* reload;
    const char* hide;
    // When true, playWeapon passes no wrap mode for the fire loop, and playClip then leaves the
    // clip's state as it is.
    bool loopKeepsWrapMode;  // the thumper's fire loop plays in whatever wrap mode it has
};

constexpr WeaponClips kPDR{"PDRfire", "PDRreload", "PDRhide", false};
constexpr WeaponClips kSMG{"smgfire_1", "smgreload_1", "smghide_1", false};
constexpr WeaponClips kCarbine{"carbineFire", "carbineReload", "carbineHide", false};
constexpr WeaponClips kThumper{"thumperfire_1", "thumperreload2", "thumperHide_1", true};
// The hide name is a carbine clip, so it has to be played on the carbine's Animation;
// TrigerScrifleAnim passes that one as the hide player.
constexpr WeaponClips kScrifle{"SCrifleFire_1", "SCrifleReload_1", "carbineHide", false};

// Does nothing for a weapon that is not wired. An empty `wrap` means the state's present mode is
// kept.
void playClip(Animation* player, const char* clip, std::optional<WrapMode> wrap) {
    if (!player) return;
    // The mode is set before play so that the clip starts under it. A clip name without a state
    // skips only this step.
    if (wrap)
        if (platform::AnimationState* s = player->state(clip)) s->wrapMode = *wrap;
    player->play(clip);
}

// Plays the clip of `animID` on `player`; false for a code no weapon knows. `hidePlayer` plays the
// put-away clip (the scrifle borrows the carbine's).
bool playWeapon(Animation* player, Animation* hidePlayer, const WeaponClips& clips, int animID) {
    // The result says that the code was known, not that a clip played: a null player still gives
    // true.
    switch (animID) {
        case MMPlayerWeaponHandler::kFireOnce:
            // Fire-once and fire-loop share one clip, so setting its mode to Once here is also
            // what ends a running loop.
            playClip(player, clips.fire, WrapMode::Once);
            return true;
        case MMPlayerWeaponHandler::kFireLoop:
            // The Loop arm is wrapped in std::optional because nullopt and a bare WrapMode have no
            // common type for the conditional.
            playClip(player, clips.fire, clips.loopKeepsWrapMode ? std::nullopt : std::optional(WrapMode::Loop));
            return true;
        case MMPlayerWeaponHandler::kReload:
            playClip(player, clips.reload, WrapMode::Once);
            return true;
        case MMPlayerWeaponHandler::kHide:
            playClip(hidePlayer, clips.hide, WrapMode::Once);
            return true;
        default:
            return false;
    }
}

}  // namespace

// playWeapon stands first in the condition, so the clip plays for each known code and only the log
// line is limited to hiding.
void MMPlayerWeaponHandler::TrigerPDRAnim(int animID) {
    if (playWeapon(pdrAnimation.get(), pdrAnimation.get(), kPDR, animID) && animID == kHide) world().log().info("PDR Hide!");
}

void MMPlayerWeaponHandler::TrigerSMGAnim(int animID) {
    // Ending the burst must also end its flash. This switches off the whole weaponsMuzzle list,
    // not just one weapon's entry.
    if (animID == kFireOnce) DisablingWeaponMuzzle();
    if (playWeapon(smgAnimator.get(), smgAnimator.get(), kSMG, animID) && animID == kHide) world().log().info("PDR Hide!");
}

void MMPlayerWeaponHandler::TrigerCarbineAnim(int animID) {
    if (playWeapon(carbineAnimator.get(), carbineAnimator.get(), kCarbine, animID) && animID == kHide)
        world().log().info("PDR Hide!");
}

void MMPlayerWeaponHandler::TrigerThumperAnim(int animID) {
    if (playWeapon(thumperAnim.get(), thumperAnim.get(), kThumper, animID) && animID == kHide) world().log().info("PDR Hide!");
}

// Unlike the SMG, this weapon has its flash switched off by the action manager, and only if an
// instance exists. Hiding runs on carbineAnimator, so it needs that reference wired even when
// scrifleAniamtor is set.
void MMPlayerWeaponHandler::TrigerScrifleAnim(int animID) {
    if (animID == kFireOnce)
        if (MMActionManagerScript* director = MMActionManagerScript::Instance.get()) director->DisablingMuzzle();
    if (playWeapon(scrifleAniamtor.get(), carbineAnimator.get(), kScrifle, animID) && animID == kHide)
        world().log().info("Scarifle Hide!");
}

void MMPlayerWeaponHandler::DisablingWeaponMuzzle() {
    for (auto& muzzle : weaponsMuzzle)
        if (platform::GameObject* m = muzzle.get()) m->setActive(false);
}

void MMPlayerWeaponHandler::FaceTarget(platform::Vec3 destination) {
    platform::Vec3 toward = destination - transform().position();
    // Dropping the height keeps the object upright: from (0, 1, 0) to (3, 5, 4) the offset (3, 4,
    // 4) becomes (3, 0, 4).
    toward.y = 0.0f;
    // A target straight above or below leaves no direction to look in, so the present rotation is
    // kept.
    if (toward == platform::Vec3(0.0f)) return;
    transform().setRotation(platform::math::lookRotation(toward));
}

}  // namespace menuscene
