// The application: quitting, opening addresses (http(s) only, one argument, no shell), screen sleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/services/Application.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

// Checks openURL from both sides: which addresses it lets through, and what the opener then
// receives. The first tests put a lambda in place of the launcher to count or record calls, while
// a later one starts a real script through useSystemOpener and reads what the script wrote. The
// last test covers the quit flag and the sleep setting, which other code is left to act on.
TEST(Application, OpenURLRefusesAnythingButHttpAndHttps) {
    TestWorld t;
    Application& app = t.world.service<Application>();
    int launches = 0;
    // The comma operator counts the launch and then yields true, so the launcher reports success.
    app.setLauncher([&](const std::vector<std::string>&) { return ++launches, true; });
    const char* refused[] = {
        "",  "ftp://files.example", "file:///etc/passwd", "javascript:alert(1)", "http://", "https:/x",
        "--help", "https://a b", "https://x\n--new-window", "mailto:a@b", "httpx://x",
    };
    for (const char* address : refused) EXPECT_FALSE(app.openURL(address)) << address;
    EXPECT_EQ(launches, 0);
    EXPECT_TRUE(app.openedAddresses().empty());
    EXPECT_EQ(t.log().count(Log::Level::Error), static_cast<int>(std::size(refused)));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(app.openURL("HTTPS://store.example/app?id=1"));
    EXPECT_TRUE(app.openURL("http://x"));
    EXPECT_EQ(launches, 2);
}

TEST(Application, TheAddressIsOneArgumentOfTheOpener) {
    TestWorld t;
    Application& app = t.world.service<Application>();
    std::vector<std::vector<std::string>> calls;
    app.setLauncher([&](const std::vector<std::string>& argv) { return calls.push_back(argv), true; });
    std::string address = "https://store.example/a?b=1&c=$(touch x);d='e' \"f\"|g";
    // Spaces are refused; everything else reaches the opener untouched.
    address.erase(std::remove(address.begin(), address.end(), ' '), address.end());
    ASSERT_TRUE(app.openURL(address));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", address}));
}

TEST(Application, WithoutAnOpenerAddressesAreOnlyRecorded) {
    TestWorld t;
    Application& app = t.world.service<Application>();
    // No launcher was set, yet the call succeeds and no child process is started.
    EXPECT_TRUE(app.openURL("https://more.example/games"));
    EXPECT_EQ(app.openedAddresses(), (std::vector<std::string>{"https://more.example/games"}));
    EXPECT_EQ(app.runningChildren(), 0u);
}

TEST(Application, TheSystemLauncherStartsTheProgramWithoutAShell) {
    // A stand-in opener that writes how many arguments it got and the first one.
    std::string dir = ::testing::TempDir() + "/opener_test_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::string out = dir + "/args.txt";
    std::string script = dir + "/fake-opener";
    std::filesystem::remove(out);
    {
        // The inner block closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream s(script);
        // The script writes its argument count, a bar and its first argument, so one intact
        // address gives "1|" followed by that address.
        s << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    TestWorld t;
    Application& app = t.world.service<Application>();
    app.useSystemOpener(script);
    std::string address = "https://x.example/?q=$(id);echo`id`&r='1'";
    ASSERT_TRUE(app.openURL(address));
    // The opener runs as a child process, so its output can be read after it has ended; the read
    // below relies on this wait.
    app.reapChildren(true);
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    // A shell would have run $(id) and the backquotes and split the line at the semicolon.
    EXPECT_EQ(got.str(), "1|" + address);
    EXPECT_EQ(app.runningChildren(), 0u);

    // A program that can't be started makes openURL itself return false.
    app.useSystemOpener(dir + "/no-such-opener");
    EXPECT_FALSE(app.openURL("https://x.example"));
    EXPECT_TRUE(t.log().contains("could not start"));
    std::filesystem::remove_all(dir);
}

TEST(Application, QuitAndSleepSettingsAreFlagsForTheRunner) {
    TestWorld t;
    Application& app = t.world.service<Application>();
    EXPECT_FALSE(app.quitRequested());
    app.quit();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(app.sleepTimeout(), Application::SleepTimeout::SystemSetting);
    app.setSleepTimeout(Application::SleepTimeout::NeverSleep);
    EXPECT_EQ(app.sleepTimeout(), Application::SleepTimeout::NeverSleep);
}
