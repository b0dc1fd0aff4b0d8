// xoshiro256** seeded through splitmix64: small, fast and the same everywhere.
#include "platform/core/Random.h"

namespace platform {

namespace {
// Expands one seed into four state words, then steps that state once per draw; the ranges and
// chances are all derived from those 64-bit draws. Adding, removing or reordering draws therefore
// shifts every later result for the same seed.
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1 to 63, since shifting by 64 is undefined.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::setSeed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // The state must not be all zero or next would return only zeros; mixing makes even seed 0
    // usable.
    for (auto& s : s_) s = splitmix(x);
}

uint64_t Random::next() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first so that a span across most of the int range cannot overflow.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = next();
    while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 bits spread over [0, 1] with both ends reachable.
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float min, float maxInclusive) {
    // An empty range takes no draw.
    if (maxInclusive <= min) return min;
    float v = min + (maxInclusive - min) * value();
    // Rounding may land just above the bound.
    return v > maxInclusive ? maxInclusive : v;
}

bool Random::chance(float probability) { return value() < probability; }

}  // namespace platform
