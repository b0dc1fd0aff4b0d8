// The numbers of concrete component types.
#include "platform/core/TypeCast.h"

#include <typeindex>
#include <unordered_map>

namespace platform::detail {

namespace {
// Hands out numbers to types in order of first request, starting at 1, and keeps them in one table
// for the whole program.
std::unordered_map<std::type_index, uint32_t>& numbers() {
    static std::unordered_map<std::type_index, uint32_t> n;
    return n;
}
}  // namespace

uint32_t concreteTypeId(const std::type_info& type) {
    // A type already in the table keeps its number; try_emplace then ignores the new value.
    auto [it, added] = numbers().try_emplace(std::type_index(type), static_cast<uint32_t>(numbers().size() + 1));
    return it->second;
}

uint32_t concreteTypeCount() { return static_cast<uint32_t>(numbers().size()); }

}  // namespace platform::detail
