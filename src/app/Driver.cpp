// The automation driver's commands.
#include "app/Driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <stdexcept>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/HeadlessRunner.h"
#include "levelplay/GameManagerScript.h"
#include "levelplay/GameSpwanerScript.h"
#include "opponents/HealthScript.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/core/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchInputArea.h"
#include "platform/ui/TouchInputButton.h"
#include "platform/ui/WidgetInput.h"
#include "player/Firearm.h"
#include "player/camerarotate.h"
#include "progress/MMStatsHolder.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/GamePlayData.h"
#include "scenes/LevelBoot.h"
#include "scenes/WeaponTable.h"
#include "teammatch/DTMManagerScript.h"
#include "teammatch/TDMVictoryDefeatScript.h"
#include "words/Layers.h"

namespace app {

namespace {

using platform::GameObject;
using platform::Vec3;

// A command that cannot be carried out; its message is the answer's error.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Looks up a member of the command and returns a reference into it, so the result lives only as
// long as the command. A missing member and one of the wrong kind give the same error. The message
// reads "cmd" without a check, so call this only on a command whose "cmd" is a string, as handle()
// makes sure before it dispatches.
const Json& need(const Json& c, const char* key, Json::Kind kind, const char* what) {
    const Json* v = c.get(key);
    if (!v || v->kind() != kind) throw Bad(std::string("'") + c.get("cmd")->asString() + "' needs \"" + key + "\": " + what);
    return *v;
}

// Refuses "" as well as a missing value, so callers can use the result as a name or path without
// testing it again.
std::string needString(const Json& c, const char* key, const char* what) {
    const std::string& s = need(c, key, Json::Kind::String, what).asString();
    if (s.empty()) throw Bad(std::string("\"") + key + "\" is empty; give " + what);
    return s;
}

double needNumber(const Json& c, const char* key, const char* what) {
    return need(c, key, Json::Kind::Number, what).asNumber();
}

// With `optional` set, an absent key gives `fallback`, but a key that is present with the wrong
// kind still throws.
int needWhole(const Json& c, const char* key, const char* what, int fallback, bool optional) {
    const Json* v = c.get(key);
    if (!v && optional) return fallback;
    const double n = needNumber(c, key, what);
    // The limit of 1e9 lies below the largest 32-bit int (2147483647), so the cast below cannot
    // overflow. 3.0 passes as 3, while 2.5 differs from its floor 2 and throws. NaN fails the
    // first test, since it equals nothing, and infinity fails the second.
    if (n != std::floor(n) || std::fabs(n) > 1e9) throw Bad(std::string("\"") + key + "\" needs " + what);
    return static_cast<int>(n);
}

// How far from the world's origin a point given to a command may lie, in metres; the maps are far
// smaller, and nothing beyond this keeps its precision in a float.
constexpr double kWorldExtent = 100000.0;

Vec3 needPoint(const Json& c, const char* key) {
    // Checks the shape before any coordinate is read: exactly three items, all of them numbers.
    // [1,2] and [1,2,"3"] both end in the same error.
    const Json* v = c.get(key);
    if (!v || !v->isArray() || v->items().size() != 3 || !v->items()[0].isNumber() || !v->items()[1].isNumber() ||
        !v->items()[2].isNumber())
        throw Bad(std::string("\"") + key + "\" needs a point [x,y,z]");
    float xyz[3];
    for (size_t i = 0; i < 3; ++i) {
        const double n = v->items()[i].asNumber();
        // Written as "not within" rather than "beyond", because every comparison with NaN is
        // false: this form refuses NaN, while `fabs(n) > kWorldExtent` would let it through.
        if (!(std::fabs(n) <= kWorldExtent))
            throw Bad(std::string("\"") + key + "\" needs a point inside the world: each coordinate from -100000 to 100000");
        xyz[i] = static_cast<float>(n);
    }
    return Vec3(xyz[0], xyz[1], xyz[2]);
}

// A number within [-limit, limit] (so that it stays finite as a float).
float needBounded(const Json& c, const char* key, const char* what, double limit) {
    const double n = needNumber(c, key, what);
    // Negated for the same reason as in needPoint: NaN must fail. Both ends of the range are
    // allowed, so with a limit of 1000 the value -1000 passes and 1000.5 throws.
    if (!(std::fabs(n) <= limit))
        throw Bad(std::string("\"") + key + "\" needs " + what + " from -" + Json(limit).dump() + " to " +
                  Json(limit).dump());
    return static_cast<float>(n);
}

// The buttons and axes the game reads; the driver sets no others.
constexpr std::string_view kButtons[] = {"Fire1", "Aim", "Reload", "Jump", "Crouch",
                                         "ThrowGrenade", "Melee", "Run1", "Inventory", "Pause"};
constexpr std::string_view kAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};

// Takes the table by reference so that its length N is deduced; a new entry in kButtons or kAxes
// is accepted, and listed in the error text, with no other change here. The match is exact, so
// "fire1" is refused where "Fire1" is known.
template <size_t N>
std::string knownName(const Json& c, const char* key, const char* what, const std::string_view (&names)[N]) {
    const std::string name = needString(c, key, what);
    if (std::find(std::begin(names), std::end(names), name) != std::end(names)) return name;
    std::string list;
    for (std::string_view n : names) list += std::string(list.empty() ? "" : ", ") + std::string(n);
    throw Bad(std::string("\"") + key + "\" is one of: " + list);
}

// The groups an input is written to: the one named, or, with none, all three, as the window's keys,
// mouse and controller write them (the game reads some names from one group and some from another).
std::vector<platform::InputGroup> groupsOf(const Json& c) {
    using platform::InputGroup;
    const Json* g = c.get("group");
    // The order here is the order in which button() and axis() write the groups.
    if (!g) return {InputGroup::Touch, InputGroup::CrossPlatform, InputGroup::Device};
    if (g->isString()) {
        if (g->asString() == "touch") return {InputGroup::Touch};
        if (g->asString() == "crossplatform") return {InputGroup::CrossPlatform};
        if (g->asString() == "device") return {InputGroup::Device};
    }
    throw Bad("\"group\" is \"touch\", \"crossplatform\" or \"device\"");
}

Json point(Vec3 p) { return Json::array().push(p.x).push(p.y).push(p.z); }

Json okAnswer() { return Json::object().set("ok", true); }

// The first match wins, so the order is part of the answer: an object with both a Button and an
// Image is a "button", and one with a Text and an Image is a "text". Put a new, more specific kind
// above the general ones.
const char* kindOf(const GameObject& o) {
    if (o.getComponent<platform::Button>()) return "button";
    if (o.getComponent<platform::Toggle>()) return "toggle";
    if (o.getComponent<platform::Slider>()) return "slider";
    if (o.getComponent<platform::InputField>()) return "input";
    if (o.getComponent<platform::TouchInputButton>()) return "touchbutton";
    if (o.getComponent<platform::TouchInputArea>()) return "toucharea";
    if (o.getComponent<platform::Text>()) return "text";
    if (o.getComponent<platform::Image>()) return "image";
    return "widget";
}

// The objects' addresses: the path, and "path#k" for the k-th later object (k from 1) of the same
// path in hierarchy order, so enemies copied from one template can be told apart.
std::unordered_map<const GameObject*, std::string> addresses(platform::World& world) {
    std::unordered_map<const GameObject*, std::string> out;
    std::unordered_map<std::string, int> seen;
    world.forEachObject([&](GameObject& o) {
        // resolve() leaves out the same objects when it counts. The two must skip alike, or a "#k"
        // given out here would lead to a different object there.
        if (o.isDestroyPending()) return;
        std::string path = o.path();
        // The count before this object is its number: three objects at "Enemies/Bot" get 0, 1 and
        // 2, and so the addresses "Enemies/Bot", "Enemies/Bot#1" and "Enemies/Bot#2". The numbers
        // shift when an earlier object of the same path goes away, so an address is good for the
        // present state of the world and not as a lasting id.
        const int k = seen[path]++;
        out[&o] = k == 0 ? path : path + "#" + std::to_string(k);
    });
    return out;
}

// An object by its address (see above), or by a name or path among active objects.
GameObject* resolve(platform::World& world, const std::string& address) {
    // A '#' starts a number only when at least one character follows it and all that follow are
    // digits. "Door#2" is split, while "Door#" and "Door#a" are looked up whole as plain names
    // further down.
    if (auto hash = address.rfind('#'); hash != std::string::npos && hash + 1 < address.size() &&
                                        address.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
        const std::string path = address.substr(0, hash);
        int k = 0;
        const char* digits = address.data() + hash + 1;
        const char* end = address.data() + address.size();
        // The characters are known to be digits by now, so what can still fail is the range: a
        // number above the largest int is refused here instead of wrapping round to some other
        // object.
        if (auto [p, ec] = std::from_chars(digits, end, k); ec != std::errc() || p != end)
            throw Bad("'" + address + "': the number after '#' is too large");
        GameObject* found = nullptr;
        world.forEachObject([&](GameObject& o) {
            // The callback has no way to stop the walk, so once an object is found the remaining
            // ones fall through here. Inactive objects are counted too, just as addresses() counts
            // them.
            if (found || o.isDestroyPending() || o.path() != path) return;
            // Counts down over the matches. For "#2" the first match sees k = 2, the second 1 and
            // the third 0, which is the one taken. "#0" therefore means the same object as the
            // first match. With too few matches the result stays null.
            if (k-- == 0) found = &o;
        });
        return found;
    }
    // Active objects come first, so a bare name or path prefers something live over an inactive
    // object of the same path.
    if (GameObject* o = world.find(address)) return o;
    // An inactive object by its exact path.
    GameObject* found = nullptr;
    world.forEachObject([&](GameObject& o) {
        if (!found && !o.isDestroyPending() && o.path() == address) found = &o;
    });
    return found;
}

}  // namespace

// `fps` must be above zero. Its inverse is the length in seconds of each step the driver makes,
// about 0.0167 at 60.
Driver::Driver(platform::World& world, double fps) : world_(world), frameTime_(1.0 / fps) {}

// Reads one command a line and writes one answer a line until the input ends, then returns 0; a
// failed command is reported in its answer and does not end the run.
int Driver::run(std::FILE* in, std::FILE* out) {
    std::string line;
    bool tooLong = false;  // the rest of the current line is skipped unread
    auto answer = [&](const std::string& text) {
        std::fputs(text.c_str(), out);
        std::fputc('\n', out);
        // A client that waits for the answer before it sends its next command would hang if the
        // text stayed in the stream's buffer.
        std::fflush(out);
    };
    // At the end of the input the body still runs once if a line is pending, so a last command
    // without a newline is answered too.
    for (int c; (c = std::getc(in)) != EOF || !line.empty() || tooLong;) {
        if (c != EOF && c != '\n') {
            if (tooLong) continue;
            if (line.size() < kMaxLineBytes) {
                line += static_cast<char>(c);
                continue;
            }
            // From here on the line's bytes are dropped until its newline or the end of the input,
            // and then a single error answers the whole line. Giving the buffer back keeps one
            // huge line from holding its memory for the rest of the run.
            tooLong = true;
            line.clear();
            line.shrink_to_fit();
            continue;
        }
        if (tooLong) {
            answer(Json::object()
                       .set("ok", false)
                       .set("error", "the line is longer than " + std::to_string(kMaxLineBytes >> 20) +
                                         " MB; a command is one short line")
                       .dump());
            // Cleared once the error is out, so the next line is read normally. `line` is already
            // empty, since nothing was added while skipping.
            tooLong = false;
        } else {
            // Lets clients that end lines with CR LF work: the CR would otherwise stay as the last
            // byte of the command.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A line that is empty or holds only spaces and tabs gets no answer, so a client that
            // pairs answers with commands must not count such lines.
            if (line.find_first_not_of(" \t") != std::string::npos) answer(handle(line));
            line.clear();
        }
        // Leaves before the loop's condition would call getc again, which on a terminal could wait
        // for more input after its end was signalled.
        if (c == EOF) break;
    }
    return 0;
}

// Turns one line into the text of one answer. The checks go from bytes to JSON to object to "cmd",
// each relying on the one before. Errors found before the command's name is known carry no "cmd";
// later ones do. Only Bad becomes an error answer, so a command that wants to refuse something
// must throw that type.
std::string Driver::handle(std::string_view line) {
    std::string error;
    Json answer;
    // Comes before parsing because later errors quote parts of the command, such as an unknown
    // name, and those quotes go into the answer.
    if (std::optional<size_t> bad = firstInvalidUtf8(line)) {
        // The line is not echoed: the answer stays valid UTF-8.
        answer = Json::object().set("ok", false).set("error", "not UTF-8: a bad byte at offset " + std::to_string(*bad));
        return answer.dump();
    }
    std::optional<Json> command = Json::parse(line, error);
    if (!command) {
        answer = Json::object().set("ok", false).set("error", "not JSON: " + error);
    } else if (!command->isObject()) {
        answer = Json::object().set("ok", false).set("error", "a command is a JSON object with \"cmd\"");
    } else if (const Json* cmd = command->get("cmd"); !cmd || !cmd->isString()) {
        answer = Json::object().set("ok", false).set("error", "the command has no \"cmd\" name");
    } else {
        try {
            answer = dispatch(*command);
        } catch (const Bad& bad) {
            answer = Json::object().set("ok", false).set("error", bad.what());
        }
        // The answer says which command it answers.
        Json tagged = Json::object().set("cmd", cmd->asString());
        // The members are copied behind "cmd", which puts the name first in the answer. This
        // covers the errors from Bad as well as results.
        for (auto& [k, v] : answer.members()) tagged.set(k, v);
        answer = std::move(tagged);
    }
    return answer.dump();
}

// Chooses the command by name; expects "cmd" to be present and a string. A new command needs a
// branch here, its name in the list at the end, and an entry in kReads if it may still be answered
// after the game has quit.
Json Driver::dispatch(const Json& c) {
    const std::string& cmd = c.get("cmd")->asString();
    // Once the game has asked to quit, only reads are answered: a new scene would outlive the run.
    if (auto* app = world_.findService<platform::Application>(); app && app->quitRequested()) {
        static constexpr std::string_view kReads[] = {"widgets", "tree", "prefs", "time", "level"};
        if (std::find(std::begin(kReads), std::end(kReads), cmd) == std::end(kReads))
            throw Bad("the game has quit; only widgets, tree, prefs, time and level are answered");
    }
    if (cmd == "load") {
        const std::string scene = needString(c, "scene", "a scene name");
        // Checked before loading so that a misspelt name leaves the current scene running and the
        // error can list the names that exist.
        if (!world_.hasScene(scene)) {
            std::string names;
            for (auto& n : world_.sceneNames()) names += " " + n;
            throw Bad("no scene named '" + scene + "'. Scenes:" + names);
        }
        world_.loadScene(scene);
        return okAnswer().set("scene", world_.activeSceneName());
    }
    if (cmd == "start") {
        const int mode = needWhole(c, "mode", "a whole number", 0, false);
        // Map and level may be left out and are then 0; mode has no default and must be given.
        const int map = needWhole(c, "map", "a whole number", 0, true);
        const int lvl = needWhole(c, "level", "a whole number", 0, true);
        std::string error;
        // An empty scene name is the failure signal, with the reason in `error`.
        const std::string scene = scenes::prepareDirectStart(world_, mode, map, lvl, error);
        if (scene.empty()) throw Bad(error);
        const Json* intro = c.get("intro");
        // Tested before the scene is loaded, so a value such as "yes" is refused while the current
        // scene is still in place.
        if (intro && !intro->isBool()) throw Bad("'start' takes \"intro\": true to play the level's intro");
        world_.loadScene(scene);
        // The level is answered ready to play, its intro skipped, unless the intro was asked for.
        if (!(intro && intro->asBool())) {
            scenes::skipLevelIntro(world_);
            // Skipping the intro takes effect over the following frames, so the world is stepped
            // until the gameplay root exists. The cap of 600 steps, 10 seconds of game time at 60
            // frames a second, keeps the loop from running forever if it does not appear.
            for (int i = 0; i < 600 && !scenes::findGamePlayParts(world_).root; ++i) world_.step(frameTime_);
        }
        return okAnswer().set("scene", world_.activeSceneName());
    }
    if (cmd == "advance") return advance(c);
    if (cmd == "autoplay") return autoplay(c);
    if (cmd == "tap") return tap(c);
    if (cmd == "type") return type(c);
    if (cmd == "press") return button(c, true);
    if (cmd == "release") return button(c, false);
    if (cmd == "axis") return axis(c);
    if (cmd == "look") return look(c);
    if (cmd == "place") return place(c);
    if (cmd == "widgets") return widgets();
    if (cmd == "tree") return tree(c);
    if (cmd == "prefs") return prefs();
    if (cmd == "time") return time();
    if (cmd == "level") return level();
    if (cmd == "weapon") return weapon(c);
    if (cmd == "screenshot") {
        const std::string path = needString(c, "path", "the path of the PNG to write");
        // `screenshot` is a callback that is empty in a run without a window. When set, it returns
        // an error text, or an empty string once the picture is written.
        if (!screenshot) throw Bad("screenshots need a window; this run is headless");
        if (std::string error = screenshot(path); !error.empty()) throw Bad(error);
        return okAnswer().set("path", path);
    }
    throw Bad("unknown command '" + cmd +
              "'; commands: load, start, advance, autoplay, tap, type, press, release, axis, look, place, widgets, tree, "
              "prefs, time, level, weapon, screenshot");
}

Json Driver::advance(const Json& c) {
    const bool byFrames = c.get("frames") != nullptr, bySeconds = c.get("seconds") != nullptr;
    // The two flags are equal when both keys are given and when neither is, so one test refuses
    // both cases.
    if (byFrames == bySeconds) throw Bad("'advance' needs \"frames\" or \"seconds\" (one of them)");
    int64_t frames = 0;
    if (byFrames) {
        const double n = needNumber(c, "frames", "a whole number of frames");
        // The range is checked on the double, before the cast to an integer. The 1e-6 makes up for
        // rounding in the division: at 60 frames a second the limit is 36000, and a quotient that
        // came out just below it must not refuse that number.
        if (n != std::floor(n) || n < 0 || n > kMaxAdvanceSeconds / frameTime_ + 1e-6)
            throw Bad("\"frames\" needs a whole number from 0 to " +
                      std::to_string(static_cast<int64_t>(kMaxAdvanceSeconds / frameTime_ + 1e-6)) +
                      " (10 minutes of game time); send more advances for longer");
        frames = static_cast<int64_t>(n);
    } else {
        const double s = needNumber(c, "seconds", "a number of seconds");
        if (s < 0 || s > kMaxAdvanceSeconds)
            throw Bad("\"seconds\" needs a number from 0 to 600 (10 minutes); send more advances for longer");
        // Rounds up, so that at least the asked time passes: 0.11 s at 60 frames a second is 6.6
        // frames and runs 7. The 1e-9 is taken off first so that 0.1 s, which may come out a hair
        // above 6, does not run a seventh frame.
        frames = static_cast<int64_t>(std::ceil(s / frameTime_ - 1e-9));
    }
    int64_t ran = 0;
    bool quit = false;
    for (; ran < frames; ++ran) {
        // Asked before every step, since any step may be the one in which the game quits. `ran`
        // then holds the steps really made, so "frames" in the answer can be less than was asked
        // for, with "quit" beside it.
        if (auto* app = world_.findService<platform::Application>(); app && app->quitRequested()) {
            quit = true;
            break;
        }
        world_.step(frameTime_);
    }
    Json a = okAnswer().set("frames", static_cast<long long>(ran)).set("time", world_.time().timeExact());
    if (quit) a.set("quit", true);
    return a;
}

Json Driver::autoplay(const Json& c) {
    // Without "seconds" the level may run for as long as the largest single advance.
    double bound = kMaxAdvanceSeconds;
    if (c.get("seconds")) {
        bound = needNumber(c, "seconds", "the most seconds of game time to play");
        if (!(bound > 0 && bound <= kMaxAdvanceSeconds))
            throw Bad("\"seconds\" needs a number above 0 up to 600 (10 minutes of game time)");
    }
    // A level scene, in its intro or already playing.
    if (!world_.findObjectOfType<levelplay::GameSpwanerScript>() && !levelplay::GameManagerScript::Instance &&
        !teammatch::DTMManagerScript::Instance)
        throw Bad("'autoplay' needs a running level (start one, or tap a level button and wait for its scene)");
    AutoplayBot bot(world_);
    // Blocks until the level has a result or `bound` seconds of game time are over. The frame rate
    // is recovered from the stored frame length, so the bot's steps are as long as those of
    // advance().
    const LevelOutcome o = playToResult(world_, bot, 1.0 / frameTime_, bound);
    // A level cut short by the bound is left with nothing held.
    bot.letGo();
    // The screen the level ended on.
    RunReport after;
    readLevelState(world_, after);
    std::string screen = after.levelState;
    // In a team match the screen is named from the presence of its result script, in place of the
    // state that readLevelState() reported.
    if (teammatch::DTMManagerScript::Instance)
        screen = world_.findObjectOfType<teammatch::TDMVictoryDefeatScript>() ? "team match result" : "";
    return okAnswer()
        .set("result", o.result)
        .set("screen", o.result == "timeout" ? "" : screen)
        .set("line", formatOutcome(o))
        .set("time", world_.time().timeExact());
}

// Looks for the widget in three rounds: a visible and interactable one, then any visible one, then
// any object that resolve() knows, which also accepts the "#k" addresses given by tree(). The last
// two let input.tap() decide, and its refusal names the full path of what was found.
Json Driver::tap(const Json& c) {
    const std::string name = needString(c, "widget", "the name or path of a widget");
    auto& input = world_.service<platform::WidgetInput>();
    // The visible widget of that name or path first (a hidden screen may share its names).
    GameObject* target = nullptr;
    GameObject* visibleAny = nullptr;
    // Later matches overwrite earlier ones, and the visit follows the draw order, so of several
    // widgets with one name the one drawn last, on top, is chosen.
    input.visitInDrawOrder([&](GameObject& o, const platform::Rect&) {
        if (o.name() != name && o.path() != name) return;
        visibleAny = &o;
        if (auto* s = o.getComponent<platform::Selectable>(); s && s->isInteractable()) target = &o;
    });
    if (!target) target = visibleAny;
    if (!target) target = resolve(world_, name);
    if (!target) throw Bad("no widget named '" + name + "' in the scene");
    if (!input.tap(*target)) throw Bad("'" + target->path() + "' is not a visible, interactable widget");
    return okAnswer().set("widget", target->path());
}

Json Driver::type(const Json& c) {
    const std::string text = needString(c, "text", "the text to type (UTF-8)");
    platform::InputField* field = world_.service<platform::WidgetInput>().focusedField();
    // Typing goes to the field that has the focus, not to a named one, so a tap on the field has
    // to come first.
    if (!field) throw Bad("no text field has the focus; tap one first");
    // Without "clear" the new text is typed into what the field already holds.
    if (const Json* clear = c.get("clear"); clear && clear->asBool())
        while (!field->text().empty()) field->backspace();
    field->typeText(text);
    // The text is read back from the field, so the answer shows what it holds now and not just
    // what was sent.
    return okAnswer().set("widget", field->gameObject().path()).set("text", field->text());
}

Json Driver::button(const Json& c, bool down) {
    const std::string name = knownName(c, "button", "the name of an input button", kButtons);
    // The button name and the group are both checked before the first write, so a refused command
    // changes no input. Press and release share this code and differ only in `down`.
    for (platform::InputGroup g : groupsOf(c)) world_.input().setButton(g, name, down);
    return okAnswer();
}

Json Driver::axis(const Json& c) {
    const std::string name = knownName(c, "name", "the name of an input axis", kAxes);
    // The bound keeps the value finite as a float; it is no clamp, and a value beyond it is
    // refused.
    const float v = needBounded(c, "value", "a number", 1000.0);
    for (platform::InputGroup g : groupsOf(c)) world_.input().setAxis(g, name, v);
    return okAnswer();
}

// Turns the player's view to given angles or to a world point. The view is split over two
// transforms: the body turns left and right about the up axis, and the camera tilts up and down.
// Both are set relative to their original rotations and within their own limits, so the answer
// gives the angles reached, which can differ from those asked for.
Json Driver::look(const Json& c) {
    scenes::GamePlayParts parts = scenes::findGamePlayParts(world_);
    GameObject* playerObj = parts.player.get();
    auto* pr = playerObj ? playerObj->getComponentInChildren<player::playerrotate>() : nullptr;
    auto* cr = playerObj ? playerObj->getComponentInChildren<player::camerarotate>() : nullptr;
    if (!pr || !cr) throw Bad("'look' needs a level with its player (start one first)");
    namespace math = platform::math;
    const Vec3 up(0.0f, 1.0f, 0.0f);
    auto parentRotation = [](const platform::Transform& t) {
        // Without a parent, local and world rotation are the same, so the identity is used.
        return t.parent() ? t.parent()->rotation() : platform::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    };
    float yaw = 0.0f, pitch = 0.0f;
    const bool at = c.get("at") != nullptr;
    Vec3 target{0.0f};
    if (at) {
        target = needPoint(c, "at");
        // Brings the direction from the eye to the target out of world space into the frame of the
        // body's unturned pose. There, +z is straight ahead and the angle can be used directly as
        // rotationX.
        const Vec3 d = glm::inverse(parentRotation(pr->transform()) * pr->originalRotation) *
                       (target - cr->transform().position());
        // Zero is straight ahead and positive turns towards +x: a direction of (1, 0, 1) gives 45
        // degrees. For a target right above or below the eye there is no heading to compute, and
        // yaw stays 0.
        if (std::hypot(d.x, d.z) > 1e-5f) yaw = glm::degrees(std::atan2(d.x, d.z));
    } else {
        yaw = needBounded(c, "yaw", "degrees of turn (or give \"at\")", 100000.0);
        if (c.get("pitch")) pitch = needBounded(c, "pitch", "degrees, up positive", 100000.0);
    }
    // Turn the body at once, as settled look input would leave it.
    pr->rotationX = math::clamp(std::remainder(yaw, 360.0f), pr->minimumX, pr->maximumX);
    pr->transform().setLocalRotation(pr->originalRotation * math::angleAxis(pr->rotationX, up));
    if (at) {
        // Worked out after the body has turned, because turning it can move and rotate the camera
        // below it. Values read before the turn would aim past the target.
        const Vec3 d = glm::inverse(parentRotation(cr->transform()) * cr->originalRotation) *
                       (target - cr->transform().position());
        // The height is set against the horizontal distance: a point 3 m above the eye and 4 m
        // away gives about 36.9 degrees.
        pitch = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    }
    cr->rotationY = math::clamp(pitch, cr->minimumY, cr->maximumY);
    // The axis is -x so that a positive angle tips the forward direction +z towards +y, which
    // makes "up" positive as the command promises.
    cr->transform().setLocalRotation(cr->originalRotation * math::angleAxis(cr->rotationY, Vec3(-1.0f, 0.0f, 0.0f)));
    // How far the view is clear of walls (enemies do not count), up to 100 m.
    const platform::Transform& view = cr->transform();
    platform::RaycastHit hit;
    const int walls = platform::Physics::kDefaultRaycastLayers & ~platform::Physics::layerBit(words::kEnemyLayer);
    // With nothing hit, the full length of the ray is answered, so 100 means "clear at least that
    // far".
    const float sight = world_.service<platform::Physics>().raycast(view.position(), view.forward(), 100.0f, walls, hit)
                            ? hit.distance
                            : 100.0f;
    return okAnswer()
        .set("yaw", pr->rotationX)
        .set("pitch", cr->rotationY)
        .set("eye", point(view.position()))
        .set("forward", point(view.forward()))
        .set("sight", sight);
}

Json Driver::place(const Json& c) {
    const std::string name = needString(c, "path", "the name or path of an object");
    const Vec3 at = needPoint(c, "at");
    GameObject* o = resolve(world_, name);
    if (!o) throw Bad("no object named '" + name + "'");
    // An object with a live navigation agent, on itself or below it, is moved through the agent,
    // which can refuse a point away from the navigation mesh. Anything else is put exactly where
    // asked. The search includes inactive children, so the second test is what leaves out agents
    // that are switched off.
    if (auto* agent = o->getComponentInChildren<platform::NavMeshAgent>(true); agent && agent->isActiveAndEnabled()) {
        if (!agent->warp(at)) throw Bad("'" + o->path() + "' cannot stand there (no navigation mesh near the point)");
    } else {
        o->transform().setPosition(at);
    }
    // The position is read back from the object, so it shows where it ended up.
    return okAnswer().set("path", o->path()).set("position", point(o->transform().position()));
}

Json Driver::widgets() {
    Json list = Json::array();
    world_.service<platform::WidgetInput>().visitInDrawOrder([&](GameObject& o, const platform::Rect& r) {
        Json w = Json::object().set("path", o.path()).set("kind", kindOf(o));
        const platform::Text* text = o.getComponent<platform::Text>();
        auto* selectable = o.getComponent<platform::Selectable>();
        // A button or other selectable usually keeps its caption in a child, so that text is
        // reported as its own. Widgets that are not selectable get no such label, or a panel would
        // seem to carry the first text found inside it.
        if (!text && selectable) text = o.getComponentInChildren<platform::Text>();
        if (text) w.set("text", text->plainText());
        if (auto* image = o.getComponent<platform::Image>()) w.set("fill", image->fillAmount());
        // Plain texts and images have no Selectable and are reported as not interactable.
        w.set("interactable", selectable != nullptr && selectable->isInteractable());
        w.set("rect", Json::object().set("x", r.min.x).set("y", r.min.y).set("w", r.size.x).set("h", r.size.y));
        list.push(std::move(w));
    });
    return okAnswer().set("widgets", std::move(list));
}

Json Driver::tree(const Json& c) {
    std::string tag;
    if (c.get("tag")) tag = needString(c, "tag", "a tag");
    Json list = Json::array();
    // Built over the whole world before any filter applies, so an object keeps the same "#k"
    // whether the list is cut down by "tag", by "under" or not at all, and resolve() finds it
    // again.
    const auto refs = addresses(world_);
    auto add = [&](GameObject& o) {
        // This test has to come before the lookup in `refs`: objects waiting to be destroyed have
        // no address there, and at() would throw for them.
        if (o.isDestroyPending() || (!tag.empty() && o.tag() != tag)) return;
        Json e = Json::object()
                     .set("path", refs.at(&o))
                     .set("name", o.name())
                     .set("tag", o.tag())
                     .set("layer", o.layer())
                     .set("active", o.activeInHierarchy())
                     .set("activeSelf", o.activeSelf())
                     .set("position", point(o.transform().position()));
        // The search goes below the object and into inactive children, so a parent shows the
        // health held by a child and the same value can appear on several entries.
        if (auto* health = o.getComponentInChildren<opponents::HealthScript>(true)) e.set("health", health->health);
        list.push(std::move(e));
    };
    if (c.get("under")) {
        const std::string under = needString(c, "under", "the path of an object");
        GameObject* root = resolve(world_, under);
        if (!root) throw Bad("no object named '" + under + "'");
        // A std::function, because the lambda has to call itself by name. A parent is listed
        // before its children, starting with the object named in "under" itself.
        std::function<void(platform::Transform&)> walk = [&](platform::Transform& t) {
            add(t.gameObject());
            for (platform::Transform* child : t.children()) walk(*child);
        };
        walk(root->transform());
    } else {
        world_.forEachObject(add);
    }
    return okAnswer().set("scene", world_.activeSceneName()).set("objects", std::move(list));
}

Json Driver::prefs() {
    Json values = Json::object();
    // A stored value is an int, a float or else a string. The last branch takes the string without
    // asking, so another type added to the store needs its own branch before it.
    for (auto& [key, value] : world_.service<platform::PreferenceStore>().values()) {
        if (auto* i = std::get_if<int>(&value)) values.set(key, *i);
        else if (auto* f = std::get_if<float>(&value)) values.set(key, *f);
        else values.set(key, std::get<std::string>(value));
    }
    return okAnswer().set("values", std::move(values));
}

Json Driver::time() {
    // "time" is the same clock that advance() and autoplay() answer with, so their values can be
    // subtracted from one another.
    const platform::Time& t = world_.time();
    return okAnswer()
        .set("time", t.timeExact())
        .set("timeScale", t.timeScale())
        .set("frame", static_cast<unsigned long long>(t.frameCount()))
        .set("sinceLevelLoad", t.timeSinceLevelLoad());
}

Json Driver::level() {
    RunReport report;
    readLevelState(world_, report);
    Json a = okAnswer().set("scene", world_.activeSceneName()).set("active", report.levelActive);
    // Outside a running level these members are left out rather than sent as zeros, so test
    // "active" before reading them.
    if (report.levelActive)
        a.set("kills", report.kills).set("killsNeeded", report.killsNeeded).set("state", report.levelState);
    // The choices the level was started with.
    if (auto* holder = world_.findObjectOfType<progress::MMStatsHolder>())
        a.set("mode", holder->selectedMode).set("map", holder->selectedEnvID).set("level", holder->selectedLevelID);
    return a;
}

Json Driver::weapon(const Json& c) {
    scenes::GamePlayParts parts = scenes::findGamePlayParts(world_);
    GameObject* playerObj = parts.player.get();
    auto* carrier = playerObj ? playerObj->getComponentInChildren<player::weaponselector>(true) : nullptr;
    // An empty weapon list is refused here, which also keeps `size() - 1` in the range error below
    // from wrapping round to a huge number.
    if (!carrier || carrier->Weapons.empty()) throw Bad("'weapon' needs a level with its player (start one first)");
    if (c.get("equip")) {
        const int n = needWhole(c, "equip", "a weapon number", 0, false);
        if (n < 0 || n >= static_cast<int>(carrier->Weapons.size()))
            throw Bad("\"equip\" needs a weapon number from 0 to " + std::to_string(carrier->Weapons.size() - 1));
        // Done before the state is read, so that the answer describes the weapons after the
        // switch.
        carrier->SwitchWeaponWithIndex(n);
    }
    const std::vector<int> out = carrier->WeaponsOut();
    // No weapon out is a normal answer with number -1, not an error. With several out, the first
    // one is reported.
    if (out.empty()) return okAnswer().set("number", -1);
    const int n = out.front();
    Json a = okAnswer().set("number", n);
    // The name and kind are added only for a number that the weapon table knows.
    if (const scenes::WeaponEntry* e = scenes::weaponByNumber(n))
        a.set("name", e->name).set("kind", scenes::kindName(e->kind));
    GameObject* w = carrier->Weapons[static_cast<size_t>(n)].get();
    // The slot may be empty or hold a weapon without a Firearm; the ammunition members are then
    // left out of the answer.
    if (const auto* f = w ? w->getComponent<player::Firearm>() : nullptr)
        a.set("currentammo", f->currentammo).set("ammo", f->ammo).set("clipSize", f->clipSize).set("reloading", f->isreloading);
    return a;
}

}  // namespace app
