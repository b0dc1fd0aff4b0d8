// The platform log.
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

// Echoes a line to standard error when its level passes the threshold and stores it either way, so
// contains and count also see lines that were never echoed.
void Log::write(Level level, std::string_view text) {
    if (echo_ && level >= echoLevel_) {
        const char* tag = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
        // A string_view need not end in a zero byte, hence the explicit length.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    // At 10000 lines the oldest 5000 go at once, so most writes shift nothing.
    if (lines_.size() >= kKeep) lines_.erase(lines_.begin(), lines_.begin() + kKeep / 2);
    lines_.push_back({level, std::string(text)});
}

bool Log::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

int Log::count(Level level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace platform
