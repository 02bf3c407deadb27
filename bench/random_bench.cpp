/*
 * Times one bounded draw from the seeded generator; the fixed seed makes runs repeatable.
 */
#include <benchmark/benchmark.h>

#include "platform/device/random_source.h"

static void BM_SeededRandomBetween(benchmark::State& state) {
  platform::SeededRandom random(7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(random.between(1, 104));
  }
}
BENCHMARK(BM_SeededRandomBetween);
