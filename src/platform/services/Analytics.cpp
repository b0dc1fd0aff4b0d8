// The analytics service.
#include "platform/services/Analytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Utf8.h"
#include "platform/core/World.h"

namespace platform {

// Records progression and ad events in two separate lists and, when a path is set, also writes
// each as a line of JSON. Both event calls stamp the clock time and frame, store the event first,
// then pass the text from toJsonLine to append. Free text goes through jsonString, which keeps
// quotes, line breaks and malformed bytes from breaking a line. A failed write therefore never
// loses the event from memory.
const char* Analytics::statusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Start";
}

std::string Analytics::jsonString(std::string_view s) {
    std::string out = "\"";
    // Each branch advances i itself, by one byte or by a whole UTF-8 sequence, so a new branch
    // must do the same or the loop never ends.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
            continue;
        }
        size_t n = utf8::sequenceAt(s, i);
        // Only one byte is skipped, so decoding resumes at the very next byte and valid text after
        // a bad byte is kept.
        if (n == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        out.append(s.substr(i, n));
        i += n;
    }
    out += '"';
    return out;
}

std::string Analytics::toJsonLine(const Progression& e) {
    std::string line = "{\"event\":\"progression\",\"status\":\"";
    line += statusName(e.status);
    line += "\",\"progression01\":" + jsonString(e.part1);
    // Empty later parts are left out of the object rather than written as empty strings.
    if (!e.part2.empty()) line += ",\"progression02\":" + jsonString(e.part2);
    if (!e.part3.empty()) line += ",\"progression03\":" + jsonString(e.part3);
    line += ",\"unixTime\":" + std::to_string(e.unixTime) + ",\"frame\":" + std::to_string(e.frame) + "}";
    return line;
}

void Analytics::progressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                                 std::string_view part3) {
    // The parts must fill from the left: "world1" alone passes, but "world1" with an empty second
    // part and "boss" as the third is dropped, and neither the list nor the file gets it.
    if (part1.empty() || (part2.empty() && !part3.empty())) {
        world().log().error("analytics: a progression event needs its first part, and a third part needs a "
                            "second; event dropped");
        return;
    }
    Progression e;
    e.status = status;
    e.part1 = std::string(part1);
    e.part2 = std::string(part2);
    e.part3 = std::string(part3);
    e.unixTime = world().clock().unixSeconds();
    e.frame = world().time().frameCount();
    events_.push_back(e);
    if (!path_.empty()) append(toJsonLine(e));
}

std::string Analytics::toJsonLine(const AdEvent& e) {
    std::string line = "{\"event\":\"ad\",\"action\":" + jsonString(e.action) + ",\"kind\":" + jsonString(e.kind);
    if (!e.placement.empty()) line += ",\"placement\":" + jsonString(e.placement);
    line += ",\"unixTime\":" + std::to_string(e.unixTime) + ",\"frame\":" + std::to_string(e.frame) + "}";
    return line;
}

void Analytics::adEvent(std::string_view action, std::string_view kind, std::string_view placement) {
    AdEvent e{std::string(action), std::string(kind), std::string(placement), world().clock().unixSeconds(),
              world().time().frameCount()};
    adEvents_.push_back(e);
    if (!path_.empty()) append(toJsonLine(e));
}

void Analytics::setLogPath(std::string path) {
    path_ = std::move(path);
    // A new path gets its own chance to report an error. Events recorded earlier are not written
    // to it.
    writeFailed_ = false;
}

void Analytics::append(const std::string& jsonLine) {
    const std::string line = jsonLine + "\n";
    // Opened for each event, so every line is on disk when the call returns.
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    bool ok = f != nullptr;
    // Saved right after fopen because later library calls may change errno; the value is used only
    // when something failed.
    int err = errno;
    if (f) {
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
        if (!ok) err = errno;
        // Buffered data may reach the disk only here, so a full disk can first show up at fclose.
        // The file is closed even after a short write, and the test of ok keeps that earlier
        // error.
        if (std::fclose(f) != 0 && ok) {
            ok = false;
            err = errno;
        }
    }
    // The flag silences repeated messages only. Later events still try the file, so writing
    // resumes if it becomes writable.
    if (!ok && !writeFailed_) {
        writeFailed_ = true;
        world().log().error("analytics: cannot write '" + path_ + "' (" + std::strerror(err) +
                            "); events stay in memory only");
    }
}

}  // namespace platform
