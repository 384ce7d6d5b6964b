#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "board/Clock.h"
#include "board/LiveBoard.h"
#include "board/Position.h"
#include "board/Random.h"
#include "ui/Form1.h"

namespace karu::test {

// A position as 8 rows of 8 characters, row 1 first: '.' empty, 'X' black, 'O' white.
using Rows = std::array<std::string, 8>;

Position ToPosition(const Rows& rows);

// Puts the rows on the board: stones set, every other square emptied. Counts are left alone.
void PlaceRows(LiveBoard& board, const Rows& rows);
// The board as rows, the same notation.
Rows ReadRows(const LiveBoard& board);
// Both counts set to the stones on the board.
void WriteCountsFromBoard(LiveBoard& board);

// Advances by a fixed step every time it is read.
class FakeClock : public Clock {
 public:
  explicit FakeClock(std::int64_t start = 0, std::int64_t step = 10) : now_(start), step_(step) {}
  std::int64_t NowMs() override {
    ++reads_;
    return now_ += step_;
  }
  std::int64_t now_;
  std::int64_t step_;
  int reads_ = 0;
};

// Delivers scripted input "during" a pause: every ProcessEvents runs the actions queued so far.
class FakePump : public EventPump {
 public:
  void ProcessEvents(std::int64_t) override {
    ++processed;
    while (!pending.empty()) {
      auto action = std::move(pending.front());
      pending.pop_front();
      action();
    }
  }
  void Sleep(std::int64_t ms) override { slept += ms; }
  void Wake() override { ++woken; }

  std::deque<std::function<void()>> pending;
  int processed = 0;
  std::int64_t slept = 0;
  int woken = 0;
};

// A scripted random source that fails the test when it runs dry.
class TestRandom : public ScriptedRandom {
 public:
  explicit TestRandom(std::vector<double> values = {});
};

// The whole game headless after Load: board, window data and handlers, with fake time. Without
// scripted draws it takes them from a seeded source; with them, every draw must be scripted.
struct Game {
  explicit Game(std::vector<double> draws = {});
  // Selects "1Ｐｖｓ2Ｐ" and presses the start button, as a person would.
  void StartTwoPlayer();
  // Selects "なし" for all three item squares, so that no effect fires.
  void SelectNoItems();

  SeededRandom seeded{20261220};
  TestRandom scripted;
  RandomSource& random;
  FakeClock clock;
  FakePump pump;
  LiveBoard board;
  Form1 form;
  Module1& m;
};

}  // namespace karu::test
