// Parsing the command line.
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/services/DateText.h"
#include "words/GameMode.h"

namespace app {

namespace {

// Turns the argument list into an Options value, or into an error text for the first thing found
// wrong. parseOptions makes two passes: a loop reads the flags one by one and checks each value on
// its own, then a row of checks refuses combinations that make no sense together. The second pass
// has to wait for the loop's end, because flags may come in any order. parseInt and parseDouble
// accept a text only as a whole and leave the allowed range to the caller. Nothing is run or
// printed here, and usage only returns the help text.
bool parseInt(const std::string& s, int64_t& out) {
    // from_chars skips no spaces and takes a minus but no plus, so "-5" parses while "+5" and " 5"
    // fail. Empty text and numbers too large for 64 bits come back as an error code.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end pointer must reach the end of the text: "12x" yields 12 but stops at the x, so it is
    // refused.
    return ec == std::errc() && p == s.data() + s.size();
}

// A plain decimal number ("2.5", "1e3"): no spaces, signs of plus, hexadecimal or infinities.
bool parseDouble(const std::string& s, double& out) {
    // With the general format "0x10" reads as 0 and stops at the x, which the end check below then
    // refuses.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    // from_chars itself accepts "inf" and "nan", so isfinite is what keeps them out. A number too
    // large for a double, such as "1e999", already fails by its error code.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

// The pieces join into one string literal. Defaults and ranges are written out by hand, so a
// change to a field's default in Options (fps 60, seed 1, levels 1) or to a limit in parseOptions
// needs the same change here. The doubled backslashes in the --print-progress part show as single
// ones. The window's own flags have their text in windowUsage.
std::string usage() {
    return "Usage: breachpoint [options]\n"
           "\n"
           "Without --headless the game opens a window (with sound). When no window can be opened (no\n"
           "display) it says so and runs headless instead, unless a window flag below asked for the window.\n"
           "\n"
           "  --help            show this help and exit\n"
           "  --headless        run without a window or sound device, at a fixed frame time\n"
           "  --scene NAME      start in the scene NAME\n"
           "  --frames N        run N frames, then exit (headless default 600; a window runs until closed)\n"
           "  --seconds S       run S seconds of game time, then exit\n"
           "  --seed N          seed of the run's random source (default 1)\n"
           "  --date D          the wall clock reads D for the whole run, in UTC as 2027-01-15T08:00:00Z\n"
           "                    (the daily rewards count their days by it)\n"
           "  --slow-hooks MS   log every behaviour hook that takes longer than MS milliseconds\n"
           "  --fps F           frames per second of the fixed frame time (default 60; headless only,\n"
           "                    a window steps by the real frame time)\n"
           "  --no-ads          show no house ads (every placement still asks, and finds none)\n"
           "  --quiet           print only the summary line and errors\n"
           "  --verbose         also print the game's info lines on standard error (by default only\n"
           "                    warnings and errors, and one line when there is no sound device)\n"
           "  --drive           with --headless: read one JSON command a line on standard input and\n"
           "                    answer each with one JSON line on standard output, until the input ends;\n"
           "                    every answer has \"ok\" (false with \"error\"). Commands (\"cmd\"):\n"
           "                    load {scene}, start {mode,map,level}, advance {frames|seconds},\n"
           "                    autoplay {seconds?} (the bot plays the running level until its result\n"
           "                    screen, at most 600 game seconds, and answers result, screen and the\n"
           "                    level's --autoplay line), tap {widget: name or path}, type {text,clear?} (into the field tapped\n"
           "                    last), press/release {button,group}, axis\n"
           "                    {name,value,group} (group touch, crossplatform or device; none: all three),\n"
           "                    look {at:[x,y,z]} or {yaw,pitch}, place {path,at:[x,y,z]}, widgets,\n"
           "                    tree {under?,tag?}, prefs, time, level, weapon {equip?}, screenshot {path}\n"
           "                    (window only).\n"
           "                    Example: {\"cmd\":\"advance\",\"frames\":10}\n"
           "  --autoplay        the bot plays the level of --mode with the player's own input (in a window\n"
           "                    it plays on, through each result screen's button, until the run ends);\n"
           "                    with --headless: the bot plays the level of --mode with the player's own\n"
           "                    input; without --mode it starts at the start-up scene and taps its way\n"
           "                    through the menus to the next solo level of map 0, and after the last\n"
           "                    level back to the title menu, printing one line per scene. Each level\n"
           "                    prints a line: mode, map, level, result (won, failed or timeout after 600\n"
           "                    game seconds), kills, headshots, coins earned, game and wall seconds\n"
           "  --levels K        with --autoplay: play K levels in a row through the Next button (default 1)\n"
           "  --mode M          play a level directly in mode M: 0 solo, 1 team match, 2 robot invasion,\n"
           "                    3 bomb defusal, 4 survival\n"
           "  --map N           the map of --mode, 0 to 3 (default 0; only maps with a level play);\n"
           "                    survival ignores it and plays its arena, WarhouseEnvironmentSurvival,\n"
           "                    as the menus do, on map number 3\n"
           "  --level L         the level of --mode: 0 to 29, survival 1 to 10 (default the first)\n"
           "\n"
           "Saved progress (one file, by default $XDG_DATA_HOME/breachpoint/progress.db or\n"
           "~/.local/share/breachpoint/progress.db):\n"
           "  --save-file PATH  keep the saved progress in PATH instead\n"
           "  --print-progress  print every saved key, its type and value (sorted by key, one per line,\n"
           "                    separated by tabs; tab, newline and backslash written as \\t \\n \\\\),\n"
           "                    then exit\n"
           "  --reset-progress  delete all saved progress, then exit; needs --yes, without it only\n"
           "                    says what would be deleted and exits with status 1\n"
           "  --yes             confirm --reset-progress\n"
           "\n"
           "Baked navigation meshes are kept in $XDG_CACHE_HOME/breachpoint/ (or ~/.cache/breachpoint/):\n"
           "  --cache-dir PATH  keep them in PATH instead\n";
}

// Reads the flags from left to right and stops at the first error. On failure the result still
// carries the options read so far, so a caller has to look at the error before using them. --help
// does not end the reading: a bad flag after it still makes the whole line an error.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    bool mapGiven = false;  // --map or --level
    bool levelsGiven = false;
    // Sets the message and returns a copy of the result, so that each check can leave the function
    // in one statement.
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    // Holds flags only, not their values. Since -h is entered as --help, giving both counts as
    // giving the flag twice.
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A flag given twice would leave one of its values unused without a word.
        const std::string flag = a == "-h" ? "--help" : a;
        if (flag.rfind("--", 0) == 0 && !given.insert(flag).second) return fail(flag + " is given twice; give it once");
        // Takes the next argument as the flag's value and moves i past it, so the loop does not
        // read it as a flag. It does not look at what it takes: in "--seconds -1" the -1 arrives
        // as the value and is refused by the range check. The reference a still names the flag
        // afterwards. When the flag is the last argument, it returns false and leaves i alone.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-ads") {
            o.noAds = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--drive") {
            o.drive = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--levels") {
            int64_t n;
            // The order of the tests matters here and in the branches like it: n has no value
            // until parseInt succeeds, and the || chain stops before reading it otherwise. The
            // upper limit also keeps the cast to int below exact.
            if (!value(v) || !parseInt(v, n) || n < 1 || n > 100000) return fail("--levels needs a number of levels, 1 or more");
            o.levels = static_cast<int>(n);
            levelsGiven = true;
        } else if (a == "--save-file") {
            if (!value(v) || v.empty()) return fail("--save-file needs the path of the store file");
            o.saveFile = v;
        } else if (a == "--cache-dir") {
            if (!value(v) || v.empty()) return fail("--cache-dir needs the path of a folder");
            o.cacheFolder = v;
        } else if (a == "--print-progress") {
            o.printProgress = true;
        } else if (a == "--reset-progress") {
            o.resetProgress = true;
        } else if (a == "--yes") {
            o.yes = true;
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            o.scene = v;
        } else if (a == "--mode") {
            int64_t n;
            // The limits come from the GameMode numbers, while the message spells the modes out by
            // hand, so a change to the modes has to be made in both.
            if (!value(v) || !parseInt(v, n) || n < words::modeNumber(words::GameMode::Solo) ||
                n > words::modeNumber(words::GameMode::Survival))
                return fail("--mode needs a mode from 0 to 4: 0 solo, 1 team match, 2 robot invasion, 3 bomb defusal, 4 survival");
            o.mode = static_cast<int>(n);
        } else if (a == "--map") {
            int64_t n;
            if (!value(v) || !parseInt(v, n) || n < 0 || n > 3) return fail("--map needs a map number from 0 to 3");
            o.map = static_cast<int>(n);
            // map has a plain default of 0, so the field cannot tell "--map 0" from no --map. This
            // flag can, and the check after the loop needs to know.
            mapGiven = true;
        } else if (a == "--level") {
            int64_t n;
            // This bound only keeps the number within an int; it does not depend on the mode,
            // which may come later on the command line.
            if (!value(v) || !parseInt(v, n) || n < 0 || n > 1000000000)
                return fail("--level needs a level number, 0 or more");
            o.level = static_cast<int>(n);
            mapGiven = true;
        } else if (a == "--frames") {
            int64_t n;
            // Zero is allowed and counts as given: frames then holds 0, which differs from an
            // empty optional in the checks below.
            if (!value(v) || !parseInt(v, n) || n < 0) return fail("--frames needs a whole number of frames, 0 or more");
            o.frames = n;
        } else if (a == "--seconds") {
            double s;
            if (!value(v) || !parseDouble(v, s) || s < 0) return fail("--seconds needs a number of seconds, 0 or more");
            o.seconds = s;
        } else if (a == "--seed") {
            int64_t n;
            // Negative numbers are refused before the cast, which would turn -1 into the largest
            // unsigned value. As the text is read as a signed number, the largest seed is
            // 9223372036854775807.
            if (!value(v) || !parseInt(v, n) || n < 0) return fail("--seed needs a whole number, 0 or more");
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--date") {
            // parseDate serves only as a check here; the options keep the text, not the parsed
            // moment.
            if (!value(v) || !platform::parseDate(v)) return fail("--date needs a date and time in UTC, as 2027-01-15T08:00:00Z");
            o.date = v;
        } else if (a == "--slow-hooks") {
            double ms;
            // Zero is refused because a slowHookMs of 0 means that the probe is off.
            if (!value(v) || !parseDouble(v, ms) || ms <= 0) return fail("--slow-hooks needs a number of milliseconds above 0");
            o.slowHookMs = ms;
        } else if (a == "--fps") {
            double f;
            // The fixed frame time is 1 / fps, so these limits keep it between one second and one
            // millisecond, and rule out a division by zero.
            if (!value(v) || !parseDouble(v, f) || f < 1 || f > 1000) return fail("--fps needs a number from 1 to 1000");
            o.fps = f;
        } else {
            return fail("unknown option '" + a + "' (see --help)");
        }
    }
    // From here on the optionals are tested for being present, not for their value: "--mode 0" is
    // a given mode and satisfies this check. When several rules are broken, the order of the
    // checks decides which message the user sees.
    if (mapGiven && !o.mode) return fail("--map and --level choose the level of --mode; give --mode too");
    if (o.mode && !o.scene.empty()) return fail("give --mode or --scene, not both");
    if (o.frames && o.seconds) return fail("give --frames or --seconds, not both");
    if (o.drive && !o.headless) return fail("--drive runs headless; give --headless too");
    // The check before has made sure that --drive comes with --headless, so this one need not ask
    // again.
    if (o.drive && (o.frames || o.seconds)) return fail("--drive runs the frames its commands ask for; leave out --frames and --seconds");
    // A headless --autoplay may go without --mode, as it then walks through the menus. In a window
    // the mode has to be named.
    if (o.autoplay && !o.headless && !o.mode)
        return fail("--autoplay in a window plays the level of --mode; give --mode (the walk through the menus runs with --headless)");
    if (o.autoplay && o.drive) return fail("give --autoplay or --drive, not both");
    // Limited to headless runs: in a window, --frames or --seconds is a way to end the bot's play.
    if (o.autoplay && o.headless && (o.frames || o.seconds)) return fail("--autoplay plays whole levels; leave out --frames and --seconds");
    // With --mode as well, the check of --mode against --scene has already answered. This one
    // catches "--headless --autoplay --scene X".
    if (o.autoplay && !o.scene.empty()) return fail("--autoplay plays a level; give --mode, not --scene");
    // levels is 1 whether or not the flag was given, so levelsGiven is needed to notice a --levels
    // that would have no effect.
    if (levelsGiven && !o.autoplay) return fail("--levels is the number of levels --autoplay plays; give --autoplay too");
    if (levelsGiven && !o.headless) return fail("--levels counts the levels of a headless --autoplay; in a window the bot plays until the run ends");
    if (o.printProgress && o.resetProgress) return fail("give --print-progress or --reset-progress, not both");
    // The reverse is allowed: --reset-progress without --yes passes, and resetProgress then only
    // reports what it would delete.
    if (o.yes && !o.resetProgress) return fail("--yes only confirms --reset-progress");
    return r;
}

}  // namespace app
