// The single argument that a named message carries ("Damage" carries a float, "pickAmmo" an int, ...).
#pragma once

#include <string>
#include <variant>

#include "platform/core/Transform.h"

namespace platform {

// Carries one value of a fixed set of types from the sender of a message to its receiver. The
// constructors choose the stored type from what is passed in, and the as functions convert it on
// the way out, falling back to a zero value on a mismatch. empty tells a missing argument apart
// from a stored zero.
class GameObject;

class MessageArg {
public:
    using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3, GameObject*>;

    MessageArg() = default;
    MessageArg(bool v) : value_(v) {}
    MessageArg(int v) : value_(v) {}
    MessageArg(float v) : value_(v) {}
    // Without this overload an unsuffixed literal such as 0.5 would be ambiguous between bool, int
    // and float.
    MessageArg(double v) : value_(static_cast<float>(v)) {}
    // Without this overload a string literal would convert to bool. The pointer must not be null.
    MessageArg(const char* v) : value_(std::string(v)) {}
    MessageArg(std::string v) : value_(std::move(v)) {}
    MessageArg(Vec3 v) : value_(v) {}
    MessageArg(GameObject* v) : value_(v) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    const Value& value() const { return value_; }

    // Numbers convert between int, float and bool the way a caller would expect.
    float asFloat() const;
    int asInt() const;
    // Strings, vectors and objects read as false, because asInt gives 0 for them.
    bool asBool() const { return asInt() != 0; }
    std::string asString() const;
    Vec3 asVec3() const;
    GameObject* asObject() const;

    // Has no general body: just the types specialised below the class will link.
    template <class T>
    T as() const;

private:
    Value value_;
};

template <>
inline float MessageArg::as<float>() const { return asFloat(); }
template <>
inline int MessageArg::as<int>() const { return asInt(); }
template <>
inline bool MessageArg::as<bool>() const { return asBool(); }
template <>
inline std::string MessageArg::as<std::string>() const { return asString(); }
template <>
inline Vec3 MessageArg::as<Vec3>() const { return asVec3(); }
template <>
inline GameObject* MessageArg::as<GameObject*>() const { return asObject(); }

}  // namespace platform
