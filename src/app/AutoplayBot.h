// The autoplay bot: plays levels through the player's own input. Each frame it reads the world (the
// living enemies in the scene, what the camera's aim ray hits, the magazine, the result screens) and
// writes platform::Input; the runner then steps the world.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace app {

class AutoplayBot {
public:
    explicit AutoplayBot(platform::World& world);

    // Sets this frame's input; call before each world step.
    void update();
    // Lets go of every button and stick the bot holds.
    void letGo();

    // While false the bot leaves the result screens' buttons alone (the runner reads the screen first).
    bool pressResultButtons = true;

private:
    platform::World& world_;
    platform::Vec3 lastPosition_{0.0f};
    double stuckSince_ = 0.0;
    float sidestep_ = 0.0f;
    double sidestepUntil_ = 0.0;
    bool reloadHeld_ = false;
    bool tapped_ = false;  // the open result screen's button was tapped
};

// One played level.
struct LevelOutcome {
    int mode = 0, map = 0, level = 0;
    std::string result;  // "won", "failed" or "timeout"
    int kills = 0, headshots = 0, coins = 0;
    double gameSeconds = 0.0, wallSeconds = 0.0;
    int objectsAtStart = 0;  // objects in the world on the level's first frame
    std::string note;        // more about the level, when there is more to say
};

std::string formatOutcome(const LevelOutcome& o);

// Plays the level running in `world` with `bot` until its result screen is open and ready (a won
// level's screen offers Next; a team match shows its completion screen), or until `timeoutSeconds`
// of game time have passed ("timeout"). The bot leaves the screen's buttons alone.
LevelOutcome playToResult(platform::World& world, AutoplayBot& bot, double fps, double timeoutSeconds);

// Plays `levels` levels in a row with the bot, starting with the level loaded in `world`: a won level
// goes on through its Next button (the last level of a ladder, which has none, by the next map's
// first level), a failed one through Restart, a level that runs past `timeoutSeconds` of game time
// is started again directly. Calls `onLevel` after each level. A run that ends before `levels` says
// why in `stopped`.
std::vector<LevelOutcome> autoplay(platform::World& world, int levels, double fps,
                                   const std::function<void(const LevelOutcome&)>& onLevel = {},
                                   double timeoutSeconds = 600.0, std::string* stopped = nullptr);

}  // namespace app
