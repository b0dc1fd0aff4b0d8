// Running the game in a window: the window's flags and how a window run is connected to the game
// (the run itself, which needs SDL, is in WindowRun.cpp).
#include "app/WindowMain.h"

#include <charconv>
#include <cstdio>

#include "platform/services/Application.h"
#include "platform/services/PreferenceStore.h"

namespace app {

namespace {

// Takes the window's own flags out of the command line and connects a window run to the game
// world. takeWindowFlags has to run before parseOptions, which knows none of these flags and would
// refuse them as unknown. What it does not recognise stays in the list, in its old order.
// connectToGame then fills in the callbacks through which the window reaches the game's services
// and learns when to stop.
bool parseInt(const std::string& s, int64_t& out) {
    // Leading spaces, a plus sign, empty text and numbers beyond 64 bits all fail here.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Splits at the first small x, so "1280x720" gives 1280 and 720. "1280x720x2" fails, as its second
// part "720x2" is no number, and so does "x720" with its empty first part. w and h are written
// only when the whole size is good.
bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    int64_t a = 0, b = 0;
    if (x == std::string::npos || !parseInt(s.substr(0, x), a) || !parseInt(s.substr(x + 1), b)) return false;
    // Checked on the 64-bit numbers, before the casts to int, so a huge size cannot wrap round
    // into the allowed range.
    if (a < 64 || b < 64 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

// The defaults named here are text only: takeWindowFlags leaves the fields of absent flags as they
// were, so the values come from WindowOptions.
std::string windowUsage() {
    return "Window (without --headless; each of these needs a window, so none falls back to headless):\n"
           "  --windowed WxH           open a window of W by H (default 1280x720)\n"
           "  --fullscreen             fill the screen\n"
           "  --screenshot PATH        write frame N (--frames N, else --screenshot-frame N, default 10)\n"
           "                           as a PNG, then exit\n"
           "  --screenshot-frame N     the frame the screenshot is taken of\n"
           "  --window-frames N        close the window after N frames (as --frames N does)\n"
           "  --frame-stats            show the frame-time counter from the start (F3 toggles it)\n"
           "  --frame-stats-report PATH  at the end, append one line per scene (and result screen) to\n"
           "                           PATH: label, frames, frame average, 1 % worst and worst, game step\n"
           "                           average and worst, drawing average and worst, the frame that\n"
           "                           opened it and its game step, the frame after it (tab-separated, ms)\n"
           "  --gl21                   use an OpenGL 2.1 context\n"
           "In the window: mouse, keyboard (WASD, Space, C, R, G, V, Shift, Tab), a game controller or a\n"
           "touch screen; Esc frees or captures the mouse; F3 shows the frame times.\n";
}

// Returns false with a message at the first bad value. args is then unchanged, but o may already
// hold the flags read before it.
bool takeWindowFlags(std::vector<std::string>& args, WindowOptions& o, std::string& error) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value, so that it is neither read as a flag nor handed on in rest.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        int64_t n = 0;
        if (a == "--windowed") {
            if (!value(v) || !parseSize(v, o.width, o.height)) {
                error = "--windowed needs a size like 1280x720 (64 to 16384 each way)";
                return false;
            }
            // Of --windowed and --fullscreen the later one decides, but the size stays:
            // "--windowed 800x600 --fullscreen" fills the screen and still holds 800 by 600.
            o.fullscreen = false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--gl21") {
            o.legacyGl = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--frame-stats-report") {
            if (!value(v) || v.empty()) {
                error = "--frame-stats-report needs the path of the file to append the report to";
                return false;
            }
            o.frameReportPath = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) {
                error = "--screenshot needs the path of the PNG to write";
                return false;
            }
            o.screenshotPath = v;
        } else if (a == "--screenshot-frame") {
            if (!value(v) || !parseInt(v, n) || n < 1 || n > 1000000) {
                error = "--screenshot-frame needs a whole number of frames, 1 or more";
                return false;
            }
            o.screenshotFrame = static_cast<int>(n);
            // Records that the frame was asked for, which the number alone cannot show when it
            // equals the default.
            o.screenshotFrameGiven = true;
        } else if (a == "--window-frames") {
            if (!value(v) || !parseInt(v, n) || n < 1) {
                error = "--window-frames needs a whole number of frames, 1 or more";
                return false;
            }
            o.frames = n;
        } else {
            // The values of other options pass through here too: "--scene NAME" lands in rest as
            // two entries, in order. The continue skips the mark below, which is meant for window
            // flags alone.
            rest.push_back(a);
            continue;
        }
        // Reached by the window flags only. The mark tells that a window was asked for, in which
        // case a run must not fall back to headless.
        o.windowFlagGiven = true;
    }
    // Replaced only after the whole list has been read without an error.
    args = std::move(rest);
    return true;
}

// The callbacks hold a pointer to the world and their own copy of seconds, so the world has to
// outlive them, while the caller's seconds need not.
void connectToGame(platform::World& world, WindowOptions& options, std::optional<double> seconds) {
    platform::World* w = &world;
    options.onOpened = [w] { w->service<platform::Application>().useSystemOpener(); };
    // Writes the saved progress out when the player turns to another window, without waiting for a
    // later flush.
    options.onFocusLost = [w] { w->service<platform::PreferenceStore>().flush(); };
    options.quitRequested = [w, seconds] {
        // The small margin makes up for rounding in a sum of frame times: if the steps add up to
        // 0.9999999999 for a limit of 1, the run ends there and not a frame later. Without a
        // limit, only the game's own request to quit ends the run.
        return w->service<platform::Application>().quitRequested() ||
               (seconds && w->time().timeExact() + 1e-9 >= *seconds);
    };
}

}  // namespace app
