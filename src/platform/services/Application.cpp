// The application service.
#include "platform/services/Application.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/World.h"

// Checks web addresses, records the accepted ones and hands them to a launcher, if one is set.
// With the system opener on, that launcher is spawnDetached, which starts the program and
// remembers its process id. reapChildren later collects ended children, at the end of each frame
// and once more on destruction.
extern char** environ;

namespace platform {

namespace {
// The address as it may appear in a log line: control characters shown as '?', long ones cut.
std::string printable(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    if (s.size() > 200) out += "...";
    return out;
}

// Only s is folded to lower case, so prefix must already be lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

// Does not wait, so an opener that is still running cannot hold up shutdown.
Application::~Application() { reapChildren(false); }

bool Application::isOpenableAddress(std::string_view address) {
    size_t scheme = startsWithNoCase(address, "https://") ? 8 : startsWithNoCase(address, "http://") ? 7 : 0;
    if (scheme == 0 || address.size() == scheme) return false;
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}

bool Application::openURL(std::string_view address) {
    if (!isOpenableAddress(address)) {
        world().log().error("openURL refused '" + printable(address) +
                            "': only http:// and https:// addresses without spaces are opened");
        return false;
    }
    // Recorded before launching, so an address stays in the list even when the launcher then
    // fails.
    opened_.emplace_back(address);
    if (!launcher_) {
        world().log().info("openURL: no system opener in this run; would open " + std::string(address));
        return true;
    }
    std::vector<std::string> argv{opener_, std::string(address)};
    if (!launcher_(argv)) {
        world().log().error("openURL: could not hand '" + std::string(address) + "' to '" + opener_ + "'");
        return false;
    }
    return true;
}

void Application::useSystemOpener(std::string program) {
    opener_ = std::move(program);
    // Replaces any launcher set before.
    launcher_ = [this](const std::vector<std::string>& argv) { return spawnDetached(argv); };
}

bool Application::spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) {
        world().log().error("spawn: no program given");
        return false;
    }
    // The pointers in cargv point into these copies, so args must not change or go away before the
    // spawn call.
    std::vector<std::string> args = argv;  // posix_spawnp wants writable strings
    std::vector<char*> cargv;
    for (auto& a : args) cargv.push_back(a.data());
    // The argument array must end with a null pointer, which tells the spawn call where it stops.
    cargv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc and not errno goes to strerror. The
    // child gets this process's environment.
    int rc = posix_spawnp(&pid, args[0].c_str(), nullptr, nullptr, cargv.data(), environ);
    if (rc != 0) {
        world().log().error("spawn: could not start '" + argv[0] + "': " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void Application::reapChildren(bool wait) {
    std::erase_if(children_, [&](pid_t pid) {
        int status = 0;
        pid_t r;
        do {
            r = waitpid(pid, &status, wait ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        // Without wait, 0 means the child is still running and its id is kept. With wait, waitpid
        // blocks until the child ends, so the list is empty afterwards.
        return r != 0;  // ended, or not ours to wait for any more
    });
}

}  // namespace platform
