// The saved-progress commands of the command line.
#include "app/ProgressCommands.h"

#include <filesystem>

namespace app {

namespace {

// Carries out the two commands on the saved progress, printing it and deleting it, and makes their
// exit statuses. Both take the path from progressFilePath, open the file through the world's
// PreferenceStore and then work on the values the store holds. Printing and an unconfirmed reset
// open it read-only; only a confirmed reset opens it for writing. Refusals go to standard error,
// while the values and the reset's reports go to the stream passed in.
std::string escaped(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            // The backslash must be escaped too, or a real tab and the two characters \t would
            // print alike. Now the first gives \t and the second \\t.
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string valuesPhrase(size_t n) { return std::to_string(n) + (n == 1 ? " saved value" : " saved values"); }

// symlink_status looks at the link itself, so a link whose target is gone still counts as
// existing. The error_code form reports trouble without throwing.
bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

std::string progressFilePath(const Options& options) {
    if (!options.saveFile.empty()) return options.saveFile;
    return platform::PreferenceStore::defaultFilePath("breachpoint");
}

std::string formatProgressLine(const std::string& key, const platform::PrefValue& value) {
    std::string line = escaped(key) + "\t" + platform::prefTypeName(platform::prefTypeOf(value)) + "\t";
    if (auto* i = std::get_if<int>(&value)) {
        line += std::to_string(*i);
    } else if (auto* f = std::get_if<float>(&value)) {
        char buf[64];
        // Nine significant digits tell any two floats apart: 0.1f prints as 0.100000001.
        // std::to_string would stop at six decimals and turn a small value such as 1e-8 into zero.
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));  // enough digits to read back
        line += buf;
    } else {
        // Whatever is neither int nor float is taken for a string here; std::get would throw for a
        // further type, so a new one needs its own branch above.
        line += escaped(std::get<std::string>(value));
    }
    return line;
}

int printProgress(platform::World& world, const std::string& path, std::FILE* out) {
    if (path.empty()) {
        std::fprintf(stderr, "breachpoint: no store file: there is no home folder; give --save-file PATH\n");
        return 1;
    }
    auto& store = world.service<platform::PreferenceStore>();
    auto opened = store.openFile(path, platform::PreferenceStore::FileAccess::ReadOnly);
    if (opened.refused) {
        std::fprintf(stderr, "breachpoint: %s\n", opened.problem.c_str());
        return 1;
    }
    // A store that does not exist yet is no failure: the status is 0, and the message goes to
    // standard error so that the output stays empty for a program reading it.
    if (!opened.existed) {
        std::fprintf(stderr, "breachpoint: no saved progress at %s\n", path.c_str());
        return 0;
    }
    if (!opened.problem.empty()) return 1;  // the store said what is wrong
    for (const auto& [key, value] : store.values())
        std::fprintf(out, "%s\n", formatProgressLine(key, value).c_str());
    return 0;
}

int resetProgress(platform::World& world, const std::string& path, bool confirmed, std::FILE* out) {
    if (path.empty()) {
        std::fprintf(stderr, "breachpoint: no store file: there is no home folder; give --save-file PATH\n");
        return 1;
    }
    auto& store = world.service<platform::PreferenceStore>();
    // The dry run returns 1 on each of its paths, even when there is nothing to delete, so a
    // script cannot take it for a finished reset.
    if (!confirmed) {
        auto opened = store.openFile(path, platform::PreferenceStore::FileAccess::ReadOnly);
        if (opened.refused)
            std::fprintf(stderr, "breachpoint: %s\n", opened.problem.c_str());
        else if (!opened.existed)
            std::fprintf(out, "--reset-progress: there is no saved progress at %s; nothing would be deleted.\n",
                         path.c_str());
        else if (!opened.problem.empty())
            std::fprintf(out, "--reset-progress: %s cannot be read (%s).\nWith --yes a damaged file is moved "
                         "aside and a fresh store started.\n", path.c_str(), opened.problem.c_str());
        else
            std::fprintf(out, "--reset-progress would delete all %s in %s.\nRun again with --yes to delete them.\n",
                         valuesPhrase(store.size()).c_str(), path.c_str());
        return 1;
    }
    // Asked before the store is opened for writing, so a reset with nothing to delete leaves
    // before touching the path.
    if (!fileExists(path)) {
        std::fprintf(out, "There is no saved progress at %s; nothing to delete.\n", path.c_str());
        return 0;
    }
    if (auto opened = store.openFile(path); opened.refused) {
        std::fprintf(stderr, "breachpoint: %s\n", opened.problem.c_str());
        return 1;
    }
    // Counted before deleteAll, since the closing message needs the number of values that were
    // there.
    const size_t n = store.size();
    store.deleteAll();
    store.flush();
    // Asked after the flush, so that success is reported only if the store still counts as
    // persistent once the deletion has been written.
    if (!store.persistent()) {
        std::fprintf(stderr, "breachpoint: could not delete the saved progress in %s\n", path.c_str());
        return 1;
    }
    std::fprintf(out, "Deleted %s from %s.\n", valuesPhrase(n).c_str(), path.c_str());
    return 0;
}

}  // namespace app
