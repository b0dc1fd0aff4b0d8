// Painting the game's pictures by name: a weapon's silhouette (the costliest kind, and the one a
// level registers dozens of), a flag and a panel button.
#include <benchmark/benchmark.h>

#include "frontend/PictureArt.h"

namespace {

void BM_PaintPicture(benchmark::State& state, const char* name, const char* look) {
    for (auto _ : state) benchmark::DoNotOptimize(frontend::paintPicture(name, look));
}

BENCHMARK_CAPTURE(BM_PaintPicture, weaponSilhouette, "icon Carbine", "rifle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPicture, sniperSilhouette, "wheel Sniper Rifle", "sniper")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPicture, flag, "flag_3", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPicture, button, "btnPlay", "")->Unit(benchmark::kMillisecond);

}  // namespace
