// UTF-8 helpers for text that players type and that the game writes out (names, analytics texts).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Bytes of the valid UTF-8 sequence that starts at s[i], or 0 when none does (a stray byte, a cut
// sequence, an overlong form, a surrogate, or a code point past U+10FFFF).
inline size_t sequenceAt(std::string_view s, size_t i) {
    unsigned char a = static_cast<unsigned char>(s[i]);
    size_t n = a < 0x80 ? 1 : (a >= 0xC2 && a <= 0xDF) ? 2 : (a >= 0xE0 && a <= 0xEF) ? 3 : (a >= 0xF0 && a <= 0xF4) ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    unsigned char b = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
    if ((a == 0xE0 && b < 0xA0) || (a == 0xED && b > 0x9F) || (a == 0xF0 && b < 0x90) || (a == 0xF4 && b > 0x8F))
        return 0;
    return n;
}

inline bool isValid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceAt(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Characters (not bytes) of valid UTF-8 text.
inline size_t count(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `n` characters, never splitting one.
inline std::string prefix(std::string_view s, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == n) return std::string(s.substr(0, i));
            ++seen;
        }
    return std::string(s);
}

}  // namespace platform::utf8
