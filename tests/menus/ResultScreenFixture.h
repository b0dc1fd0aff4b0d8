// The level fixture with a finished mission: set the tallies, open a result screen, and follow its
// counters, stars and buttons.
#pragma once

#include <string>
#include <vector>

#include "../levelplay/LevelFixture.h"
#include "platform/services/Analytics.h"
#include "progress/SavedKeys.h"

namespace levelplay::testing {

class ResultScreenFixture : public LevelFixture {
public:
    static constexpr int kComplete = UIManagerScript::kMissionCompleteScreen;
    static constexpr int kFailed = UIManagerScript::kMissionFailedScreen;

    platform::Analytics& analytics() { return t.world.service<platform::Analytics>(); }
    int coins() { return platform::prefs().getInt(progress::keys::haveCoins); }

    // Ends the mission with these tallies and opens a result screen (the screens manager's delay 0).
    void open(int screen, int kills, int headshots) {
        gm().totalKilledEnemies = kills;
        gm().totalHeadshot = headshots;
        analytics().clear();
        ui().TriggerScreen(screen, 0.0f);
        t.frame();
        ASSERT_TRUE(screenOpen(screen));
    }

    bool completeButtonsShown() { return L.complete->btnNext->activeSelf() && L.complete->btnHome->activeSelf() && L.complete->btnRestart->activeSelf(); }
    bool completeButtonsHidden() { return !L.complete->btnNext->activeSelf() && !L.complete->btnHome->activeSelf() && !L.complete->btnRestart->activeSelf(); }
    bool failedButtonsShown() { return L.failed->btnHome->activeSelf() && L.failed->btnRestart->activeSelf(); }
    int starsShown() {
        int n = 0;
        for (auto& s : L.complete->stars) n += s->activeSelf() ? 1 : 0;
        return n;
    }

    // Every number a coin label showed, frame by frame, until `done()` (at most 20 s).
    std::vector<std::string> watchCoinLabel(platform::RichText& label, const std::function<bool()>& done) {
        std::vector<std::string> seen{label.text};
        for (int i = 0; i < 1200 && !done(); ++i) {
            t.frame();
            if (label.text != seen.back()) seen.push_back(label.text);
        }
        return seen;
    }
    static std::vector<std::string> steps(int amount) {
        std::vector<std::string> out;
        for (int i = 0; i <= 10; ++i) out.push_back(std::to_string(amount / 10 * i));
        return out;
    }
};

}  // namespace levelplay::testing
