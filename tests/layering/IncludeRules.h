// The include rules that keep the code's layers apart, read from the source files themselves.
//
//   platform/   the engine layer: sees no game code, no window; Bullet, Recast/Detour, SQLite and eSpeak NG only
//               from its .cpp files and its rooms' detail/ headers
//   words/      the game's shared words: the standard library only
//   progress/ ... ads/   the game's subsystems: platform, words and each other, but a subsystem's
//               header includes no other subsystem's header (the words headers excepted) and no
//               library of the engine layer or the window
//   scenes/     the content: everything game-side, never the window
//   frontend/   the window: platform only; the only place with SDL and OpenGL
//   app/        the executable: everything
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

inline constexpr std::array<std::string_view, 9> kSubsystems = {
    "progress", "levelplay", "player", "opponents", "teammatch", "menus", "audio", "menuscene", "ads"};

// Headers of one subsystem that any other subsystem's header may include: the game's words.
inline constexpr std::array<std::string_view, 1> kSharedWordHeaders = {"progress/SavedKeys.h"};

struct Include {
    std::string target;  // what stands between the quotes or angle brackets
    bool angled = false;
    int line = 0;
};

struct Violation {
    std::string file;  // relative to src/, e.g. "player/raycastfire.h"
    int line = 0;
    std::string include;
    std::string rule;
};

inline std::vector<Include> includesOf(const std::string& text) {
    std::vector<Include> found;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // `#`, spaces, `include`, spaces, then "name" or <name>.
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#') continue;
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
        at = line.find_first_not_of(" \t", at + 7);
        if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) continue;
        const char close = line[at] == '"' ? '"' : '>';
        const size_t end = line.find(close, at + 1);
        if (end == std::string::npos || end == at + 1) continue;
        found.push_back({line.substr(at + 1, end - at - 1), close == '>', number});
    }
    return found;
}

// The first folder of a path relative to src/ ("platform" for "platform/physics/Physics.h").
inline std::string topFolder(std::string_view path) {
    const size_t slash = path.find('/');
    return std::string(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash));
}

inline bool isSubsystem(std::string_view folder) {
    return std::find(kSubsystems.begin(), kSubsystems.end(), folder) != kSubsystems.end();
}

inline bool isGameSide(std::string_view folder) { return isSubsystem(folder) || folder == "words" || folder == "scenes"; }

inline bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Bullet, Recast/Detour, SQLite and eSpeak NG: the libraries behind the engine layer.
inline bool isEngineLibrary(const Include& inc) {
    if (!inc.angled) return false;
    const std::string_view t = inc.target;
    for (std::string_view p : {"bt", "Bullet", "LinearMath/", "BulletCollision/", "BulletDynamics/", "Recast",
                               "Detour", "DetourCrowd", "recastnavigation/", "sqlite3", "espeak-ng/"})
        if (startsWith(t, p)) return true;
    return false;
}

// SDL and OpenGL: the window's libraries.
inline bool isWindowLibrary(const Include& inc) {
    if (!inc.angled) return false;
    const std::string_view t = inc.target;
    for (std::string_view p : {"SDL", "GL/", "GLES", "EGL/", "KHR/"})
        if (startsWith(t, p)) return true;
    return false;
}

// Every rule that one file's includes break. `file` is relative to src/.
inline std::vector<Violation> checkFile(const std::string& file, const std::string& text) {
    std::vector<Violation> out;
    const std::string from = topFolder(file);
    const bool header = file.size() > 2 && file.compare(file.size() - 2, 2, ".h") == 0;
    const bool internal = file.find("/detail/") != std::string::npos;
    auto fail = [&](const Include& inc, std::string rule) { out.push_back({file, inc.line, inc.target, std::move(rule)}); };

    for (const Include& inc : includesOf(text)) {
        const std::string to = inc.angled ? std::string{} : topFolder(inc.target);
        if (isWindowLibrary(inc) && from != "frontend")
            fail(inc, "only frontend/ includes SDL or OpenGL");
        if (isEngineLibrary(inc)) {
            if (from != "platform")
                fail(inc, "only platform/ includes Bullet, Recast/Detour, SQLite or eSpeak NG");
            else if (header && !internal)
                fail(inc, "platform/ includes its libraries only in .cpp files and detail/ headers");
        }
        if (to.empty()) continue;
        if (to == "frontend" && from != "frontend" && from != "app")
            fail(inc, "only app/ includes frontend/");
        if (to == "app" && from != "app")
            fail(inc, "nothing but app/ includes app/");
        if (from == "platform" && to != "platform")
            fail(inc, "platform/ includes no game code");
        if (from == "frontend" && to != "platform" && to != "frontend")
            fail(inc, "frontend/ includes platform/ only, never game code");
        if (from == "words" && to != "words")
            fail(inc, "words/ includes only the standard library and itself");
        if (isSubsystem(from) && to == "scenes")
            fail(inc, "game subsystems include no content (scenes/)");
        if (isSubsystem(from) && header && isSubsystem(to) && to != from &&
            std::find(kSharedWordHeaders.begin(), kSharedWordHeaders.end(), inc.target) == kSharedWordHeaders.end())
            fail(inc, "a subsystem's header includes no other subsystem's header");
    }
    return out;
}

// Every violation under a source tree (the folder that holds platform/, player/, ...).
inline std::vector<Violation> checkTree(const std::filesystem::path& src) {
    std::vector<Violation> out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src))
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        for (Violation& v : checkFile(std::filesystem::relative(path, src).generic_string(), text.str()))
            out.push_back(std::move(v));
    }
    return out;
}

}  // namespace layering
