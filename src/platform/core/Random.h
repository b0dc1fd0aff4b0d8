// The run's one seeded random source. Integer ranges exclude the upper bound, float ranges include
// both, list picks are uniform. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <cstddef>
#include <vector>

namespace platform {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint64_t next();                 // 64 random bits
    int range(int min, int maxExclusive);   // min when the range is empty
    float range(float min, float maxInclusive);
    float value();                   // [0, 1]
    bool chance(float probability);  // true with the given probability
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(range(0, static_cast<int>(items.size())))];
    }

private:
    uint64_t seed_ = 1;
    uint64_t s_[4]{};
};

}  // namespace platform
