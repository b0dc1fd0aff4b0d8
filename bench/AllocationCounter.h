// Counts heap allocations, so a benchmark can report allocations per operation.
#pragma once

#include <cstdint>

namespace bench {
uint64_t allocationCount();
}
