// A small JSON value with a reader and a writer, for the automation driver's command lines.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // keys in the order written

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : kind_(Kind::Bool), bool_(b) {}
    Json(int n) : kind_(Kind::Number), number_(n) {}
    Json(long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Json(long long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Json(unsigned long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Json(unsigned long long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Json(double n) : kind_(Kind::Number), number_(n) {}
    Json(float n) : kind_(Kind::Number), number_(n) {}
    Json(const char* s) : kind_(Kind::String), string_(s) {}
    Json(std::string s) : kind_(Kind::String), string_(std::move(s)) {}
    Json(std::string_view s) : kind_(Kind::String), string_(s) {}
    static Json array() { Json j; j.kind_ = Kind::Array; return j; }
    static Json object() { Json j; j.kind_ = Kind::Object; return j; }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool asBool() const { return bool_; }
    double asNumber() const { return number_; }
    const std::string& asString() const { return string_; }
    const Array& items() const { return array_; }
    const Object& members() const { return object_; }
    Object& members() { return object_; }

    // Arrays: appends. Objects: sets a member (replacing one of the same key; linear in the members,
    // so the reader does not use it).
    Json& push(Json v);
    Json& set(std::string key, Json v);
    // The member `key` of an object, or null when there is none (or this is no object).
    const Json* get(std::string_view key) const;

    // Compact JSON on one line; strings escaped (quotes, backslash, control characters).
    std::string dump() const;

    // Reads one JSON value filling the whole text (spaces around allowed). Returns nothing and
    // sets `error` (with the offset) when the text is not JSON.
    static std::optional<Json> parse(std::string_view text, std::string& error);

private:
    void dumpTo(std::string& out) const;

    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0.0;
    std::string string_;
    Array array_;
    Object object_;
};

// The offset of the first byte of `s` that is not part of well-formed UTF-8 (overlong forms and
// surrogates included), or nothing when all of it is.
std::optional<size_t> firstInvalidUtf8(std::string_view s);

// Writes `s` as a quoted JSON string.
void appendJsonString(std::string& out, std::string_view s);

}  // namespace app
