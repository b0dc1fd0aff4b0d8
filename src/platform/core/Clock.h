// The wall clock (dates for the login calendar). Game code reads it only through here, so tests
// can set the date.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    TimePoint now() const { return fixed_ ? *fixed_ + offset_ : std::chrono::system_clock::now() + offset_; }
    // Seconds since 1970-01-01 UTC.
    int64_t unixSeconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
    }
    void setFixed(TimePoint t) { fixed_ = t; }
    void setFixedUnixSeconds(int64_t s) { fixed_ = TimePoint(std::chrono::seconds(s)); offset_ = {}; }
    void advance(std::chrono::seconds s) { offset_ += s; }
    void useSystemTime() { fixed_.reset(); offset_ = {}; }

private:
    std::optional<TimePoint> fixed_;
    std::chrono::system_clock::duration offset_{};
};

}  // namespace platform
