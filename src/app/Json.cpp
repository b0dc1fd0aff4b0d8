// The JSON value's reader and writer.
#include "app/Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace app {

// Builds, writes and reads JSON values. Writing walks a value recursively into one string; reading
// moves a single cursor through the text, with `value` calling itself for nested arrays and
// objects. A failure travels back up as false with the first error kept, and parse hands out a
// value only when the whole text was used. Objects are lists of pairs, so member order survives
// both ways.
Json& Json::push(Json v) {
    array_.push_back(std::move(v));
    return *this;
}

// A replaced member keeps its position: setting a, b, then a again still writes a first. The kind
// is not changed here, so start from object(); on a value of another kind the member is stored,
// but get and dump do not show it.
Json& Json::set(std::string key, Json v) {
    for (auto& [k, old] : object_)
        if (k == key) {
            old = std::move(v);
            return *this;
        }
    object_.emplace_back(std::move(key), std::move(v));
    return *this;
}

// The result points into this value's own list, so it must not be kept across adding members or
// past the value's lifetime.
const Json* Json::get(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (auto& [k, v] : object_)
        if (k == key) return &v;
    return nullptr;
}

// Takes one character per turn: the lead byte gives n, the number of bytes that follow, and
// narrows the second byte's range where needed. The offset returned is the lead byte's even if a
// later byte is wrong: 61 C3 28 gives 1.
std::optional<size_t> firstInvalidUtf8(std::string_view s) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = byte(i);
        size_t n = 0;
        unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
        // C0, C1, F5 and above, and stray continuation bytes 80 to BF match no branch. C0 and C1
        // could only begin overlong forms, and F5 upward would pass U+10FFFF, as would F4 without
        // its lower limit.
        if (c < 0x80) n = 0;
        else if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c == 0xE0) n = 2, lo = 0xA0;
        else if (c == 0xED) n = 2, hi = 0x9F;  // no surrogates
        else if (c >= 0xE1 && c <= 0xEF) n = 2;
        else if (c == 0xF0) n = 3, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) n = 3;
        else if (c == 0xF4) n = 3, hi = 0x8F;
        else return i;
        // The character's last byte is at i + n, which must exist before the loop below reads it.
        // E2 82 alone has n = 2 and size 2, so it returns 0.
        if (i + n >= s.size()) return i;  // cut short
        for (size_t k = 1; k <= n; ++k) {
            const unsigned char b = byte(i + k);
            if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return i;
        }
        i += n + 1;
    }
    return std::nullopt;
}

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    // Unsigned, because bytes from 0x80 up could be negative as plain char and would then pass the
    // control-character test.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);  // UTF-8 passes through as it is
                }
        }
    }
    out += '"';
}

std::string Json::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

void Json::dumpTo(std::string& out) const {
    switch (kind_) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += bool_ ? "true" : "false"; break;
        case Kind::Number: {
            if (!std::isfinite(number_)) {
                out += "null";  // JSON has no infinities or NaN
            } else if (number_ == std::floor(number_) && std::fabs(number_) < 1e15) {
                // Whole numbers print without point or exponent, so 3.0 becomes 3. The 1e15 bound
                // also keeps the cast within the range of long long.
                out += std::to_string(static_cast<long long>(number_));
            } else {
                char buf[32];
                // Nine significant digits: a third prints as 0.333333333, and whole numbers from
                // 1e15 up come here too, as 1e+15.
                std::snprintf(buf, sizeof buf, "%.9g", number_);
                out += buf;
            }
            break;
        }
        case Kind::String: appendJsonString(out, string_); break;
        case Kind::Array: {
            out += '[';
            for (size_t i = 0; i < array_.size(); ++i) {
                if (i) out += ',';
                array_[i].dumpTo(out);
            }
            out += ']';
            break;
        }
        case Kind::Object: {
            out += '{';
            for (size_t i = 0; i < object_.size(); ++i) {
                if (i) out += ',';
                appendJsonString(out, object_[i].first);
                out += ':';
                object_[i].second.dumpTo(out);
            }
            out += '}';
            break;
        }
    }
}

namespace {

// The state of one parse: `i` is the next unread byte and `depth` the number of values open around
// it. The text is only viewed, so it must outlive the reader.
struct Reader {
    std::string_view s;
    size_t i = 0;
    std::string error;
    int depth = 0;

    // Returning false lets callers report and stop in one statement. Later calls leave the first
    // message in place, as it is the one nearest the cause.
    bool fail(const std::string& what) {
        if (error.empty()) error = what + " at offset " + std::to_string(i);
        return false;
    }
    void spaces() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    bool literal(std::string_view word) {
        // substr shortens at the end of the text, so a cut-off "tr" merely compares unequal.
        if (s.substr(i, word.size()) != word) return fail("unexpected text");
        i += word.size();
        return true;
    }
    // Spreads the code point over six-bit groups behind a lead byte: U+20AC takes the three-byte
    // branch and becomes E2 82 AC.
    static void putUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool hex4(unsigned& out) {
        if (i + 4 > s.size()) return fail("short \\u escape");
        out = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i++];
            // Makes room for the next digit, so 00e9 builds up to 0xE9.
            out <<= 4;
            if (c >= '0' && c <= '9') out |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') out |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') out |= static_cast<unsigned>(c - 'A' + 10);
            else return fail("bad \\u escape");
        }
        return true;
    }
    // Expects the cursor on the opening quote and leaves it just behind the closing one.
    bool string(std::string& out) {
        ++i;  // the opening quote
        while (true) {
            if (i >= s.size()) return fail("unterminated string");
            char c = s[i++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i >= s.size()) return fail("unterminated string");
            char e = s[i++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (s.substr(i, 2) != "\\u") return fail("lone surrogate");
                        i += 2;
                        unsigned lo = 0;
                        if (!hex4(lo)) return false;
                        if (lo < 0xDC00 || lo > 0xDFFF) return fail("bad surrogate pair");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return fail("lone surrogate");
                    }
                    putUtf8(out, cp);
                    break;
                }
                // Steps back so that the reported offset is that of the character after the
                // backslash.
                default: --i; return fail("bad escape");
            }
        }
    }
    bool number(Json& out) {
        size_t start = i;
        if (i < s.size() && s[i] == '-') ++i;
        // Demanding a digit here keeps out forms strtod would accept, such as "inf", "nan" and
        // ".5".
        if (i >= s.size() || !(s[i] >= '0' && s[i] <= '9')) return fail("bad number");
        while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.' || s[i] == 'e' || s[i] == 'E' ||
                                s[i] == '+' || s[i] == '-'))
            ++i;
        // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
        std::string text(s.substr(start, i - start));
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        // The scan above takes characters in any order, and this catches the misfits: for "1-2"
        // strtod stops after the 1. An overflowing 1e999 turns infinite and is refused too. The
        // cursor goes back so the error names the number's start.
        if (end != text.c_str() + text.size() || !std::isfinite(v)) {
            i = start;
            return fail("bad number");
        }
        out = Json(v);
        return true;
    }
    bool value(Json& out) {
        spaces();
        if (i >= s.size()) return fail("unexpected end");
        // Each level uses stack, so nesting is bounded. Sixty-four nested empty arrays pass, but a
        // number inside the innermost would be level 65 and fails.
        if (++depth > 64) return fail("nested too deep");
        bool ok = true;
        char c = s[i];
        if (c == '{') {
            out = Json::object();
            // Each key's place among the members, so a long object reads in linear time; a key
            // given twice keeps its last value, in its first place.
            std::unordered_map<std::string, size_t> places;
            Json::Object& members = out.members();
            ++i;
            spaces();
            if (i < s.size() && s[i] == '}') {
                ++i;
            } else {
                while (ok) {
                    spaces();
                    if (i >= s.size() || s[i] != '"') { ok = fail("expected a key"); break; }
                    std::string key;
                    if (!(ok = string(key))) break;
                    spaces();
                    if (i >= s.size() || s[i] != ':') { ok = fail("expected ':'"); break; }
                    ++i;
                    Json v;
                    if (!(ok = value(v))) break;
                    // members.size() is the index a new key is about to take. In
                    // {"a":1,"b":2,"a":3} the third key finds index 0 and overwrites the 1. The
                    // map gets a copy of the key, which leaves the original free to be moved.
                    if (auto [at, fresh] = places.try_emplace(key, members.size()); !fresh)
                        members[at->second].second = std::move(v);
                    else
                        members.emplace_back(std::move(key), std::move(v));
                    spaces();
                    // After a comma the loop insists on another key, so {"a":1,} fails.
                    if (i < s.size() && s[i] == ',') { ++i; continue; }
                    if (i < s.size() && s[i] == '}') { ++i; break; }
                    ok = fail("expected ',' or '}'");
                }
            }
        } else if (c == '[') {
            out = Json::array();
            ++i;
            spaces();
            if (i < s.size() && s[i] == ']') {
                ++i;
            } else {
                while (ok) {
                    Json v;
                    if (!(ok = value(v))) break;
                    out.push(std::move(v));
                    spaces();
                    if (i < s.size() && s[i] == ',') { ++i; continue; }
                    if (i < s.size() && s[i] == ']') { ++i; break; }
                    ok = fail("expected ',' or ']'");
                }
            }
        } else if (c == '"') {
            std::string str;
            ok = string(str);
            out = Json(std::move(str));
        } else if (c == 't') {
            ok = literal("true");
            out = Json(true);
        } else if (c == 'f') {
            ok = literal("false");
            out = Json(false);
        } else if (c == 'n') {
            ok = literal("null");
            out = Json();
        } else {
            // Whatever starts no other kind lands here, so a stray letter is reported as a bad
            // number.
            ok = number(out);
        }
        --depth;
        return ok;
    }
};

}  // namespace

std::optional<Json> Json::parse(std::string_view text, std::string& error) {
    Reader r;
    r.s = text;
    Json out;
    if (!r.value(out)) {
        error = r.error;
        return std::nullopt;
    }
    r.spaces();
    // Only spaces may follow the value: "1 2" stops at offset 2 and is refused.
    if (r.i != text.size()) {
        r.fail("text after the value");
        error = r.error;
        return std::nullopt;
    }
    return out;
}

}  // namespace app
