// The analytics service: progression events (a status and up to three text parts) kept in memory for
// tests and, once a file is set, appended to it as one JSON object per line. Nothing leaves the
// machine. A file that cannot be written is reported once in the log; the game goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Service.h"

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };

class Analytics : public Service {
public:
    explicit Analytics(World& world) : Service(world) {}

    struct Progression {
        ProgressionStatus status = ProgressionStatus::Start;
        std::string part1, part2, part3;  // the later parts may be empty
        int64_t unixTime = 0;
        uint64_t frame = 0;
    };

    // Sends one event. The first part must not be empty, and a third part needs a second; such an
    // event is dropped with a log line.
    void progressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2 = {},
                          std::string_view part3 = {});

    const std::vector<Progression>& progressions() const { return events_; }

    // What the ad service did: a request (load), a show, a failure to show or a completion, of an
    // "interstitial", a "rewardedVideo" or the "banner", at a placement when it has one.
    struct AdEvent {
        std::string action, kind, placement;
        int64_t unixTime = 0;
        uint64_t frame = 0;
    };
    void adEvent(std::string_view action, std::string_view kind, std::string_view placement = {});
    const std::vector<AdEvent>& adEvents() const { return adEvents_; }

    void clear() {
        events_.clear();
        adEvents_.clear();
    }

    // The JSON-lines file (empty: none). The app puts it next to the save file.
    void setLogPath(std::string path);
    const std::string& logPath() const { return path_; }

    static const char* statusName(ProgressionStatus s);
    // One event as the JSON line written to the file (without the line break).
    static std::string toJsonLine(const Progression& e);
    static std::string toJsonLine(const AdEvent& e);
    // A JSON string literal (quotes included) for UTF-8 text; bytes that are not valid UTF-8 become
    // U+FFFD, so every line is valid JSON.
    static std::string jsonString(std::string_view s);

private:
    void append(const std::string& jsonLine);

    std::vector<Progression> events_;
    std::vector<AdEvent> adEvents_;
    std::string path_;
    bool writeFailed_ = false;
};

}  // namespace platform
