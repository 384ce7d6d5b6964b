// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "board/Clock.h"
#include "board/LiveBoard.h"
#include "board/Random.h"
#include "com/Levels.h"
#include "ui/Form1.h"

namespace karu::bench {
namespace {

// A whole game headless with instant pauses, with the window's default item settings: the
// computer plays black at one level through the game flow (its opening move and its answers);
// white's moves are chosen at the other level by the same level table and played as clicks.
void BM_Game(benchmark::State& state) {
  const int blackLevel = static_cast<int>(state.range(0));
  const int whiteLevel = static_cast<int>(state.range(1));
  SeededRandom random(20260301);
  InstantClock clock;
  NullPump pump;
  LiveBoard board;
  Form1 form(board, random, clock, pump);
  Module1& m = form.Module();
  form.Load();
  form.UserSelectOptCPU(0);
  form.UserSelectCboCPU(blackLevel - 1);
  std::int64_t moves = 0;
  for (auto _ : state) {
    form.UserClickRetry();
    form.UserClickStart();
    for (int guard = 0; guard < 64; ++guard) {
      if (m.rules.GameOver() || m.intTurn != Code(kWhite)) break;
      m.com.RunLevel(whiteLevel - 1);
      form.UserClickSquare(m.intPos);
      ++moves;
    }
    benchmark::DoNotOptimize(board.ReadCount(kBlack));
  }
  state.counters["white_moves_per_game"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
// Every level of the level table, numbered from 1.
std::vector<std::int64_t> AllLevels() {
  std::vector<std::int64_t> levels;
  for (int level = 1; karu::IsLevel(level); ++level) levels.push_back(level);
  return levels;
}

BENCHMARK(BM_Game)
    ->ArgsProduct({AllLevels(), AllLevels()})
    ->ArgNames({"black", "white"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karu::bench
