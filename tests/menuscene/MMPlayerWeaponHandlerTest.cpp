// The walker's weapon clips: every operation and animation code of the weapon table.
#include <gtest/gtest.h>

#include "menuscene/WalkThroughFixture.h"
#include "platform/animation/Animation.h"

namespace {

using menuscene::MMPlayerWeaponHandler;
using platform::Animation;
using platform::WrapMode;
using walktesting::WalkThrough;

// Drives the weapon handler's five trigger methods through a table of codes and expected clips,
// then looks at the thumper's fire loop, at unknown codes and at how a fire loop ends. A Weapon
// value serves two purposes: trigger() turns it into the method to call, and playerOf() into the
// Animation to inspect. The two are kept apart because a weapon's code may play on another
// weapon's player. The players, their clip states and the log are shared by all rows, so each row
// resets players and log before it triggers.
enum class Weapon { PDR, SMG, Carbine, Thumper, Scrifle };

struct ClipCase {
    // Picks the trigger method to call, while player below picks the Animation that is checked.
    // They differ only for the scrifle's code 3.
    Weapon operation;
    int animID;
    Weapon player;  // whose clip player plays
    const char* clip;
    WrapMode wrap;
    const char* logLine;  // "" for none
};

Animation& playerOf(MMPlayerWeaponHandler& h, Weapon w) {
    switch (w) {
        case Weapon::PDR: return *h.pdrAnimation;
        case Weapon::SMG: return *h.smgAnimator;
        case Weapon::Carbine: return *h.carbineAnimator;
        case Weapon::Thumper: return *h.thumperAnim;
        case Weapon::Scrifle: return *h.scrifleAniamtor;
    }
    // Reached only with a value outside the enum. A new weapon without a case above would end up
    // here and be checked against the PDR's player.
    return *h.pdrAnimation;
}

// There is no default case, so a weapon missing from this switch triggers nothing. Extend it
// together with playerOf().
void trigger(MMPlayerWeaponHandler& h, Weapon w, int animID) {
    switch (w) {
        case Weapon::PDR: h.TrigerPDRAnim(animID); break;
        case Weapon::SMG: h.TrigerSMGAnim(animID); break;
        case Weapon::Carbine: h.TrigerCarbineAnim(animID); break;
        case Weapon::Thumper: h.TrigerThumperAnim(animID); break;
        case Weapon::Scrifle: h.TrigerScrifleAnim(animID); break;
    }
}

TEST_F(WalkThrough, EveryOperationPlaysTheClipOfItsCodeInItsWrapMode) {
    const ClipCase cases[] = {
        {Weapon::PDR, 0, Weapon::PDR, "PDRfire", WrapMode::Once, ""},
        {Weapon::PDR, 1, Weapon::PDR, "PDRfire", WrapMode::Loop, ""},
        {Weapon::PDR, 2, Weapon::PDR, "PDRreload", WrapMode::Once, ""},
        {Weapon::PDR, 3, Weapon::PDR, "PDRhide", WrapMode::Once, "PDR Hide!"},
        {Weapon::SMG, 0, Weapon::SMG, "smgfire_1", WrapMode::Once, ""},
        {Weapon::SMG, 1, Weapon::SMG, "smgfire_1", WrapMode::Loop, ""},
        {Weapon::SMG, 2, Weapon::SMG, "smgreload_1", WrapMode::Once, ""},
        {Weapon::SMG, 3, Weapon::SMG, "smghide_1", WrapMode::Once, "PDR Hide!"},
        {Weapon::Carbine, 0, Weapon::Carbine, "carbineFire", WrapMode::Once, ""},
        {Weapon::Carbine, 1, Weapon::Carbine, "carbineFire", WrapMode::Loop, ""},
        {Weapon::Carbine, 2, Weapon::Carbine, "carbineReload", WrapMode::Once, ""},
        {Weapon::Carbine, 3, Weapon::Carbine, "carbineHide", WrapMode::Once, "PDR Hide!"},
        {Weapon::Thumper, 0, Weapon::Thumper, "thumperfire_1", WrapMode::Once, ""},
        {Weapon::Thumper, 2, Weapon::Thumper, "thumperreload2", WrapMode::Once, ""},
        {Weapon::Thumper, 3, Weapon::Thumper, "thumperHide_1", WrapMode::Once, "PDR Hide!"},
        {Weapon::Scrifle, 0, Weapon::Scrifle, "SCrifleFire_1", WrapMode::Once, ""},
        {Weapon::Scrifle, 1, Weapon::Scrifle, "SCrifleFire_1", WrapMode::Loop, ""},
        {Weapon::Scrifle, 2, Weapon::Scrifle, "SCrifleReload_1", WrapMode::Once, ""},
        // The scrifle is put away with the carbine's clip, on the carbine's player.
        {Weapon::Scrifle, 3, Weapon::Carbine, "carbineHide", WrapMode::Once, "Scarifle Hide!"},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " code " + std::to_string(c.animID));
        // All five are stopped, not just the operated one, because the scrifle's code 3 starts a
        // clip on the carbine's player.
        for (Weapon w : {Weapon::PDR, Weapon::SMG, Weapon::Carbine, Weapon::Thumper, Weapon::Scrifle}) playerOf(weapons(), w).stop();
        // Several weapons log the same "PDR Hide!", so a line left from an earlier row could
        // satisfy a later one or break a row that expects no such line.
        t.log().clear();
        trigger(weapons(), c.operation, c.animID);
        Animation& player = playerOf(weapons(), c.player);
        EXPECT_EQ(player.currentClip(), c.clip);
        // The wrap mode belongs to the clip's state, which codes 0 and 1 share: the PDR's first
        // row expects Once on "PDRfire" and the next expects Loop on that same state.
        EXPECT_EQ(player.state(c.clip)->wrapMode, c.wrap);
        if (*c.logLine) EXPECT_TRUE(t.log().contains(c.logLine));
        else EXPECT_FALSE(t.log().contains("Hide!"));
    }
}

TEST_F(WalkThrough, TheThumpersFireLoopKeepsItsWrapModeAndUnknownCodesDoNothing) {
    Animation& thumper = *weapons().thumperAnim;
    // PingPong is a mode that no row of the table expects, so finding it again after the trigger
    // shows that code 1 left the thumper's mode alone. This is why the table has no thumper row
    // for code 1.
    thumper.state("thumperfire_1")->wrapMode = WrapMode::PingPong;
    weapons().TrigerThumperAnim(MMPlayerWeaponHandler::kFireLoop);
    EXPECT_EQ(thumper.currentClip(), "thumperfire_1");
    EXPECT_EQ(thumper.state("thumperfire_1")->wrapMode, WrapMode::PingPong);

    for (Weapon w : {Weapon::PDR, Weapon::SMG, Weapon::Carbine, Weapon::Thumper, Weapon::Scrifle}) {
        Animation& player = playerOf(weapons(), w);
        player.stop();
        // The known codes run from 0 to 3; these lie just below, just above and further out. With
        // the player stopped beforehand, any clip playing afterwards would have come from them.
        for (int code : {-1, 4, 7}) trigger(weapons(), w, code);
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST_F(WalkThrough, AOnceFireStopsTheLoopAndTheSMGsPutsEveryMuzzleOut) {
    weaponModel("SMG").setActive(true);
    Animation& smg = *weapons().smgAnimator;
    weapons().TrigerSMGAnim(MMPlayerWeaponHandler::kFireLoop);
    t.seconds(0.5);
    EXPECT_TRUE(smg.isPlaying("smgfire_1"));
    // The muzzles are lit by hand so that the check after the trigger cannot pass merely because
    // they were dark already.
    for (auto& m : weapons().weaponsMuzzle) m->setActive(true);
    weapons().TrigerSMGAnim(MMPlayerWeaponHandler::kFireOnce);
    for (auto& m : weapons().weaponsMuzzle) EXPECT_FALSE(m->activeSelf());
    // The loop was still running after half a second, so its end within two frames is the work of
    // the single-fire trigger.
    t.frames(2);
    EXPECT_FALSE(smg.isPlaying("smgfire_1"));
}

}  // namespace
