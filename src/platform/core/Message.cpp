// Conversions of a message's argument.
#include "platform/core/Message.h"

#include <cmath>

namespace platform {

// Each conversion looks at the type the argument actually holds and answers with zero, an empty
// string or null when it cannot convert, so a mismatched message never throws.
float MessageArg::asFloat() const {
    if (auto* f = std::get_if<float>(&value_)) return *f;
    if (auto* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1.0f : 0.0f;
    return 0.0f;
}

int MessageArg::asInt() const {
    if (auto* i = std::get_if<int>(&value_)) return *i;
    // Truncates towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    if (auto* f = std::get_if<float>(&value_)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    return 0;
}

std::string MessageArg::asString() const {
    // Numbers are not turned into text.
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return {};
}

Vec3 MessageArg::asVec3() const {
    if (auto* v = std::get_if<Vec3>(&value_)) return *v;
    return Vec3(0.0f);
}

GameObject* MessageArg::asObject() const {
    if (auto* o = std::get_if<GameObject*>(&value_)) return *o;
    return nullptr;
}

}  // namespace platform
