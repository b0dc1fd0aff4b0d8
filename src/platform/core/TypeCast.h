// The type check behind component searches: each concrete component type gets a small number when
// its first instance is attached, and "is this component a T, and where is its T part" is worked
// out once per pair of T and concrete type, then read from a table. The first check of a pair
// asks the language (dynamic_cast); every later one is an array read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

namespace platform::detail {

// The number of a concrete type; the same for the whole run, starting at 1.
uint32_t concreteTypeId(const std::type_info& type);
// How many numbers have been given out.
uint32_t concreteTypeCount();

template <class T>
struct CastTable {
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::max();
    // Indexed by concrete type number: the byte offset of the T part, or one of the two marks.
    static inline std::vector<std::ptrdiff_t> offsets;
};

// `c` as a T, or nullptr. C is the component base; its concrete type number must be set.
template <class T, class C>
T* castTo(C* c) {
    using Table = CastTable<T>;
    const uint32_t id = c->concreteType();
    if (id >= Table::offsets.size()) Table::offsets.resize(concreteTypeCount() + 1, Table::kUnknown);
    std::ptrdiff_t offset = Table::offsets[id];
    if (offset == Table::kUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : Table::kNotA;
        Table::offsets[id] = offset;
    }
    if (offset == Table::kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace platform::detail
