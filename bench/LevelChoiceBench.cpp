// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "MidgamePositions.h"
#include "com/Levels.h"

namespace karu::bench {
namespace {

// One computer choice at the level given (numbered from 1, with the fall-back to level 2), on each
// midgame position in turn, with the game's own clock-seeded random source. Besides the mean, the
// counters give the median choice and the slowest position: the largest of the positions' own
// median times, which leaves out the odd preemption by the system.
void BM_LevelChoice(benchmark::State& state) {
  ClockRandom random;
  const auto positions = LoadMidgamePositions(random);
  const int listIndex = static_cast<int>(state.range(0)) - 1;
  constexpr std::size_t kKeptPerPosition = 4096;
  std::vector<std::vector<double>> took(positions.size());
  for (auto& times : took) times.reserve(kKeptPerPosition);
  std::size_t next = 0;
  for (auto _ : state) {
    Module1& m = positions[next]->m;
    const auto start = std::chrono::steady_clock::now();
    m.com.RunLevel(listIndex);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(m.intPos);
    if (took[next].size() < kKeptPerPosition) {
      took[next].push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    next = (next + 1) % positions.size();
  }
  std::vector<double> all;
  double slowest = 0;
  for (auto& times : took) {
    if (times.empty()) continue;
    std::sort(times.begin(), times.end());
    slowest = std::max(slowest, times[times.size() / 2]);
    all.insert(all.end(), times.begin(), times.end());
  }
  if (all.empty()) return;
  std::sort(all.begin(), all.end());
  state.counters["median_us"] = all[all.size() / 2];
  state.counters["slowest_position_us"] = slowest;
}
BENCHMARK(BM_LevelChoice)
    ->DenseRange(1, karu::kLevelCount)
    ->ArgName("level")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karu::bench
