// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ArenaGame.h"

#include <algorithm>

#include "board/Clock.h"
#include "board/LiveBoard.h"
#include "board/Random.h"
#include "ui/Form1.h"

namespace karu::lab {

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// Instant pauses that note when they were last read: the computer chooses its square right after
// the last reading of its pause and plays it through the square click.
class NotingClock : public InstantClock {
 public:
  std::int64_t NowMs() override {
    lastRead = std::chrono::steady_clock::now();
    return InstantClock::NowMs();
  }
  SteadyTime lastRead{};
};

// The flow's computer choices timed from outside the game. A click nested in another click is the
// computer's move after it; the clicks at the top are the tool's own, and the computer's opening,
// which is drawn rather than chosen.
class TimedForm : public Form1 {
 public:
  TimedForm(LiveBoard& board, RandomSource& random, NotingClock& clock, EventPump& pump,
            ChoiceTimes& times)
      : Form1(board, random, clock, pump), clock_(clock), times_(times) {}

  void LblMasuClick(std::int16_t n) override {
    if (depth_ > 0) {
      times_.Add(State().cboCPU + 1, std::chrono::steady_clock::now() - clock_.lastRead);
    }
    ++depth_;
    Form1::LblMasuClick(n);
    --depth_;
  }

 private:
  NotingClock& clock_;
  ChoiceTimes& times_;
  int depth_ = 0;
};

struct ArenaWindow {
  ArenaWindow(RandomSource& random, ChoiceTimes& times) : form(board, random, clock, pump, times) {}
  NotingClock clock;
  NullPump pump;
  LiveBoard board;
  TimedForm form;
};

int StonesOnBoard(const LiveBoard& board) {
  return static_cast<int>(std::count_if(kAllSquares.begin(), kAllSquares.end(),
                                        [&board](int n) { return board.HasStone(n); }));
}

}  // namespace

void ChoiceTimes::Add(int level, std::chrono::nanoseconds took) {
  if (!IsLevel(level)) return;
  byLevel[level].Add(took);
}

void ChoiceTimes::Merge(const ChoiceTimes& other) {
  for (int level = 1; level <= kLevelCount; ++level) byLevel[level].Merge(other.byLevel[level]);
}

std::uint64_t GameSeed(std::uint64_t seed, std::uint64_t index) {
  // SplitMix64 over the run's seed stepped by the game's number: neighbouring games get unrelated
  // seeds.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (index + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::optional<FinalCounts> PlayArenaGame(const ArenaSetup& setup, std::uint64_t index,
                                         ChoiceTimes& times, std::string& fault) {
  SeededRandom random(GameSeed(setup.seed, index));
  ArenaWindow game(random, times);
  Form1& form = game.form;
  Module1& m = form.Module();
  LiveBoard& board = game.board;

  form.Load();
  form.UserSelectOptAite(0);
  form.UserSelectOptCPU(0);
  form.UserSelectCboCPU(setup.blackLevel - 1);
  for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, setup.items[item - 1]);

  // The computer opens for black; every click afterwards returns when white is to move or the
  // game is over.
  form.UserClickStart();
  for (;;) {
    if (m.rules.GameOver()) break;
    if (m.intTurn != Code(kWhite)) {
      fault = "black is to move, but the computer did not play";
      return std::nullopt;
    }
    const int before = StonesOnBoard(board);
    const auto start = std::chrono::steady_clock::now();
    m.com.RunLevel(setup.whiteLevel - 1);
    times.Add(setup.whiteLevel, std::chrono::steady_clock::now() - start);
    const std::int16_t square = m.intPos;
    form.LblMasuClick(square);
    if (StonesOnBoard(board) == before) {
      fault = "level " + std::to_string(setup.whiteLevel) + " chose square " +
              std::to_string(square) + " for white, which the square click refused";
      return std::nullopt;
    }
  }
  return FinalCounts{board.ReadCount(kBlack), board.ReadCount(kWhite)};
}

}  // namespace karu::lab
