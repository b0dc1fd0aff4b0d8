// The bot's team match.
#include "app/TeamMatchAutoplay.h"

#include <chrono>

#include "platform/services/PreferenceStore.h"
#include "platform/ui/WidgetInput.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"
#include "teammatch/DTMManagerScript.h"
#include "teammatch/TDMVictoryDefeatScript.h"
#include "words/SceneNames.h"

namespace app {

namespace {

// Plays a loaded team match with the bot until the completion screen opens, then takes the game
// from that screen back to the play selection. Both parts advance the world by fixed frames and
// look for the screen anew as they go. The LevelOutcome ties them together: playTeamMatch fills
// it, and leaveTeamMatchResult adds its own wall time and the end of the note, so it has to come
// second. The bot acts only in the first part; the second taps the button itself.
constexpr int kMaxMenuFrames = 60 * 60;  // the screen leaves by itself 30 s after it opened

teammatch::TDMVictoryDefeatScript* openScreen(platform::World& world) {
    return world.findObjectOfType<teammatch::TDMVictoryDefeatScript>();
}

}  // namespace

LevelOutcome playTeamMatch(platform::World& world, AutoplayBot& bot, double fps, double timeoutSeconds) {
    LevelOutcome o;
    // Without a holder, mode, map and level keep their defaults and the match is played all the
    // same.
    if (auto* holder = progress::MMStatsHolder::Instance.get())
        o.mode = holder->selectedMode, o.map = holder->selectedEnvID, o.level = holder->selectedLevelID;
    auto coins = [&] { return world.service<platform::PreferenceStore>().getInt(progress::keys::haveCoins); };
    // The coins earned are the difference between two readings of the saved total: 500 before and
    // 650 after give 150.
    const int coinsBefore = coins();
    const double frameTime = 1.0 / fps;
    const double startTime = world.time().timeExact();
    const auto wallStart = std::chrono::steady_clock::now();
    // The bot goes first, so it acts on the world as the last frame left it, and the step then
    // plays that frame.
    auto step = [&] {
        bot.update();
        world.step(frameTime);
    };
    while (!openScreen(world) && world.time().timeExact() - startTime < timeoutSeconds) step();
    o.gameSeconds = world.time().timeExact() - startTime;
    // Searched again after the loop, so a screen that opens on the very last frame before the time
    // limit still counts as a finished match.
    auto* screen = openScreen(world);
    auto* match = teammatch::DTMManagerScript::Instance.get();
    if (!screen || !match) {
        o.result = "timeout";
        return o;
    }
    const int a = match->TeamAKills, b = match->TeamBKills;
    // Seen from team A: 12 to 9 is won, 9 to 12 lost, and equal scores a draw.
    o.result = a > b ? "won" : a < b ? "lost" : "draw";
    o.kills = a;
    o.coins = coins() - coinsBefore;
    o.note = "team A " + std::to_string(a) + ", team B " + std::to_string(b);
    o.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return o;
}

void leaveTeamMatchResult(platform::World& world, double fps, LevelOutcome& o) {
    const double frameTime = 1.0 / fps;
    const auto wallStart = std::chrono::steady_clock::now();
    // Next as soon as it shows; the screen's count-down takes the bot back otherwise.
    bool tapped = false;
    // Goes on stepping after the tap until the play selection is the active scene, or until the
    // frames run out.
    for (int i = 0; i < kMaxMenuFrames && world.activeSceneName() != words::kPlaySelectionScene; ++i) {
        // Once a tap has landed, the button is left alone. A tap that did not land leaves tapped
        // false and is tried again on the next frame.
        if (auto* open = openScreen(world); open && !tapped)
            if (platform::GameObject* next = open->tBtnNext.get(); next && next->activeInHierarchy())
                tapped = platform::tap(*next);
        world.step(frameTime);
    }
    // Added rather than assigned, so the time spent on the match is kept.
    o.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The object may be absent, which the null test in the note below allows for.
    const platform::GameObject* levels = world.find("TeamMatchLevels");
    if (world.activeSceneName() == words::kPlaySelectionScene)
        o.note += levels && levels->activeInHierarchy() ? ", back in MM2 at the team-match levels" : ", back in MM2";
    else
        o.note += ", still on the completion screen";
}

}  // namespace app
