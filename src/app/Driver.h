// The automation driver: `--headless --drive` reads one JSON command a line and answers each with
// one JSON line, so scripts and bots can play the game headless.
//
// Every command is an object with "cmd"; every answer has "ok" (true, or false with "error" saying
// what was wrong). Groups of input are "touch", "crossplatform" or "device"; without one, all three.
//   {"cmd":"load","scene":"Name"}                      load a scene by name
//   {"cmd":"start","mode":0,"map":0,"level":0}         start a level directly, as the menus would
//   {"cmd":"advance","frames":10} / {"seconds":1.5}    run whole frames at the fixed frame time
//   {"cmd":"autoplay","seconds":600}                  the bot plays the running level with the player's input
//                                                      until its result screen is open and ready, at most
//                                                      "seconds" of game time (default and limit 600); answers
//                                                      result ("won", "failed", a team match's "won", "lost"
//                                                      or "draw", or "timeout"), screen ("mission complete",
//                                                      also after survival's rank screen, "mission failed"
//                                                      or "team match result"), and line (as --autoplay
//                                                      prints it); a level in its intro is played from there
//   {"cmd":"tap","widget":"BtnNext"}                   click a visible, interactable widget by name or path
//   {"cmd":"type","text":"Rookie","clear":true}        type into the text field tapped last (clear: empty it
//                                                      first); answers the field's path and its text
//   {"cmd":"press","button":"Fire1","group":"touch"}   hold an input button
//   {"cmd":"release","button":"Fire1"}                 let it go
//   {"cmd":"axis","name":"Horizontal","value":0.5}     set an input axis
//   {"cmd":"look","at":[x,y,z]}                        turn the player and its camera toward a world point
//   {"cmd":"look","yaw":90,"pitch":-10}                or set the look angles (degrees) directly; answers
//                                                      yaw, pitch, eye, forward and sight (metres clear of walls)
//   {"cmd":"place","path":"Enemy","at":[x,y,z]}        move an object (an agent is warped), for tests
//   {"cmd":"widgets"}                                  the visible widgets, bottom first: path, kind (button,
//                                                      toggle, slider, input, touchbutton, toucharea, text,
//                                                      image, widget), text,
//                                                      fill, interactable, rect {x,y,w,h} (1280x720, y up)
//   {"cmd":"tree","under":"path","tag":"Enemy"}        the scene objects (both fields optional): path, name,
//                                                      tag, layer, active (in the hierarchy), activeSelf,
//                                                      position, health (if it has one). Objects sharing a
//                                                      path get "path#1", "path#2", ... in hierarchy order;
//                                                      every command taking an object takes these too.
//   {"cmd":"prefs"}                                    the saved progress, {"values":{key:value}}
//   {"cmd":"time"}                                     time, timeScale, frame, sinceLevelLoad
//   {"cmd":"level"}                                    the level's kills, killsNeeded, state ("countdown",
//                                                      "playing", "paused", "won", "reward", "mission complete",
//                                                      "mission failed") and its mode, map and level
//   {"cmd":"weapon","equip":17}                        the player's weapon in hand: number, name, kind,
//                                                      currentammo, ammo, clipSize, reloading; "equip"
//                                                      (optional) starts a switch, which takes some frames
//   {"cmd":"screenshot","path":"a.png"}                only in a window build; headless answers an error
//
// Limits: a line longer than kMaxLineBytes is answered with an error unread; one advance runs at
// most 10 minutes of game time; buttons and axes are the ones the game reads; points lie within
// 100 km of the origin. Once the game has asked to quit, only the reads (widgets, tree, prefs,
// time, level) are answered. A line that is not UTF-8 gets an error that does not echo it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "app/Json.h"
#include "platform/core/World.h"

namespace app {

class Driver {
public:
    static constexpr size_t kMaxLineBytes = size_t{1} << 20;
    static constexpr double kMaxAdvanceSeconds = 600.0;

    // The world must have its scenes registered; frames run at 1/fps seconds.
    Driver(platform::World& world, double fps = 60.0);

    // Answers one command line (without its newline) with one JSON line (without newline).
    std::string handle(std::string_view line);
    // Reads lines from `in` until its end, answering each on `out`. Blank lines are skipped.
    // Returns the exit code (0).
    int run(std::FILE* in, std::FILE* out);

    // Writes a screenshot to a path and returns an error or empty; unset in a headless run.
    std::function<std::string(const std::string& path)> screenshot;

private:
    Json dispatch(const Json& command);
    Json advance(const Json& c);
    Json autoplay(const Json& c);
    Json tap(const Json& c);
    Json type(const Json& c);
    Json button(const Json& c, bool down);
    Json axis(const Json& c);
    Json look(const Json& c);
    Json place(const Json& c);
    Json widgets();
    Json tree(const Json& c);
    Json prefs();
    Json time();
    Json level();
    Json weapon(const Json& c);

    platform::World& world_;
    double frameTime_;
};

}  // namespace app
