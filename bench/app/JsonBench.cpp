// Reading a driver command: an object of N members reads in time linear in N.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Json.h"

namespace {

void BM_JsonObjectOfManyKeys(benchmark::State& state) {
    const int64_t n = state.range(0);
    std::string text = "{";
    for (int64_t i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(app::Json::parse(text, error));
    state.SetComplexityN(n);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_JsonObjectOfManyKeys)->RangeMultiplier(10)->Range(100, 100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
