// The pause screen: ad offers only where ads can be shown, the survival note only in survival.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "platform/services/AdService.h"

namespace levelplay::testing {
namespace {

class PauseScreen : public LevelFixture {};

TEST_F(PauseScreen, ShowsTheAdOffersWithAnAdServiceAndTheNoteInSurvival) {
    struct Case {
        bool adsPresent;
        bool survival;
    };
    for (Case c : {Case{true, false}, {false, false}, {true, true}, {false, true}}) {
        SCOPED_TRACE(std::string(c.adsPresent ? "ads" : "no ads") + (c.survival ? ", survival" : ", solo"));
        t.world.service<platform::AdService>().setAvailable(c.adsPresent);
        if (c.survival) startSurvival(1);
        else play(0, 1);
        ui().TriggerScreenWithoutDelay(UIManagerScript::kPauseScreen);
        t.frame();
        ASSERT_TRUE(screenOpen(0));
        EXPECT_EQ(L.pauseAds->activeSelf(), c.adsPresent);
        EXPECT_EQ(L.pauseSurvivalNote->activeSelf(), c.survival);
        t.time().setTimeScale(1.0f);
    }
}

}  // namespace
}  // namespace levelplay::testing
