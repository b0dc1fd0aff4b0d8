// The sound device: nothing opens before the first sound; without a device the game plays
// silently, said once in the log; with one (SDL's dummy driver, no hardware) voices are pulled to
// their end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "frontend/AudioOutput.h"

using namespace frontend;

namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (had_)
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::string old_;
    bool had_ = false;
};

TEST(AudioOutputTest, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    AudioDriver driver("no_such_driver");
    platform::Log log;
    log.setEcho(false);
    AudioOutput out(log);
    EXPECT_FALSE(out.deviceOpen());
    EXPECT_EQ(log.lines().size(), 0u) << "nothing is opened before the first sound";
    VoiceId a = out.play("shot", 0.2f);
    VoiceId b = out.play("coin", 0.2f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_FALSE(out.deviceOpen());
    int said = 0;
    for (auto& l : log.lines()) said += l.text.find("no sound device; playing silently") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST(AudioOutputTest, AnOpenDevicePullsVoicesToTheirEnd) {
    AudioDriver driver("dummy");
    platform::Log log;
    log.setEcho(false);
    AudioOutput out(log);
    VoiceId v = out.play("beep", 0.05f);
    ASSERT_TRUE(out.deviceOpen()) << (log.lines().empty() ? "" : log.lines().back().text);
    // The device's thread mixes in real time; a 50 ms beep is done well within two seconds.
    for (int i = 0; i < 200 && out.mixer().isPlaying(v); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(out.mixer().isPlaying(v));
}

}  // namespace
