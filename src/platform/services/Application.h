// The application: quitting (a flag that the runner reads), opening a web or store address with the
// system's opener, whether the screen may dim and sleep, and the device's vibration.
//
// Only http:// and https:// addresses are opened; anything else is refused with a log line. The
// opener (xdg-open) is started directly with the address as its one argument, never through a shell.
// Until the window build turns the system opener on, and always in tests, addresses are only recorded
// (and handed to an injected launcher, if one is set).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "platform/core/Service.h"

namespace platform {

class Application : public Service {
public:
    explicit Application(World& world) : Service(world) {}
    ~Application() override;

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Opens the address; false (and a log line) when it is refused or could not be handed over.
    bool openURL(std::string_view address);
    // True for an http:// or https:// address with something after the scheme and no spaces or
    // control characters.
    static bool isOpenableAddress(std::string_view address);
    // Every address that was accepted, in order.
    const std::vector<std::string>& openedAddresses() const { return opened_; }

    // Gets the program's argument vector (program first, then the address); returns whether it
    // started. Tests inject one; the system launcher spawns the program.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    // Turns the system launcher on (the window build does) with the opener program to run.
    void useSystemOpener(std::string program = "xdg-open");
    const std::string& opener() const { return opener_; }

    // Starts `argv[0]` with exactly these arguments (found on PATH), without a shell; the child is
    // reaped later. Returns false with a log line when it cannot start.
    bool spawnDetached(const std::vector<std::string>& argv);
    // Reaps children that have ended; with `wait`, waits for all of them (tests).
    void reapChildren(bool wait = false);
    size_t runningChildren() const { return children_.size(); }

    enum class SleepTimeout { NeverSleep, SystemSetting };
    SleepTimeout sleepTimeout() const { return sleep_; }
    void setSleepTimeout(SleepTimeout s) { sleep_ = s; }

    // A short buzz of the device; a desktop has none, so it is only counted.
    void vibrate() { ++vibrations_; }
    int vibrations() const { return vibrations_; }

    void onFrameEnd() override { reapChildren(false); }

private:
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
    Launcher launcher_;
    std::string opener_ = "xdg-open";
    std::vector<pid_t> children_;
    SleepTimeout sleep_ = SleepTimeout::SystemSetting;
    int vibrations_ = 0;
};

}  // namespace platform
