// The platform log: diagnostic lines that are never shown to the player.
// Lines go to standard error (or nowhere when quiet) and are kept for tests to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    void write(Level level, std::string_view text);

    // Lines at this level and above are echoed to standard error.
    void setEchoLevel(Level level) { echoLevel_ = level; }
    void setEcho(bool on) { echo_ = on; }
    // Whether a line at `level` reaches standard error.
    bool echoes(Level level) const { return echo_ && level >= echoLevel_; }

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(Level level) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Level echoLevel_ = Level::Warning;
    bool echo_ = true;
    static constexpr size_t kKeep = 10000;  // older lines are dropped
};

}  // namespace platform
