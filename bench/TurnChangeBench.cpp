// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "MidgamePositions.h"

namespace karu::bench {
namespace {

// The turn change on midgame positions: recount, switch sides, scan every square and file the
// legal ones. The board does not change, so each call hands the move to the other side again.
void BM_ChangeTurn(benchmark::State& state) {
  SeededRandom random(1);
  const auto positions = LoadMidgamePositions(random);
  std::size_t next = 0;
  for (auto _ : state) {
    Module1& m = positions[next]->m;
    next = (next + 1) % positions.size();
    m.intPass = 0;
    m.rules.ChangeTurn();
    benchmark::DoNotOptimize(m.strCand);
  }
}
BENCHMARK(BM_ChangeTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karu::bench
