// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/LiveBoard.h"
#include "board/Random.h"
#include "support/Fakes.h"
#include "support/Game.h"
#include "ui/Form1.h"

namespace karu::test {
namespace {

TEST(Pauses, ZeroOrLessReturnsAtOnceWithoutEvents) {
  for (int d : {0, -5}) {
    Game game;
    game.m.pauses.PauseWithEvents(d);
    game.m.pauses.PauseBlocking(d);
    EXPECT_EQ(game.pump.processed, 0);
    EXPECT_EQ(game.pump.slept, 0);
  }
}

// The game on a clock that moves only while it waits.
struct TimedGame {
  explicit TimedGame(std::int64_t start) : time(start) {}
  SeededRandom random{20261220};
  VirtualTime time;
  LiveBoard board;
  Form1 form{board, random, time, time};
  Module1& m = form.Module();
};

// The clock is read across the points where a 32-bit tick counter would change sign or wrap.
const std::int64_t kStarts[] = {1000, (std::int64_t{1} << 31) - 20, (std::int64_t{1} << 32) - 20};

// An event that comes during the pause runs inside it; the pause then waits only for what is
// left of its length, processes what came meanwhile once more without waiting, and ends on the
// dot, without sleeping.
TEST(Pauses, WithEventsRunsEventsInsideAndEndsOnTheDot) {
  for (std::int64_t start : kStarts) {
    SCOPED_TRACE(std::to_string(start));
    TimedGame game(start);
    bool ranInside = false;
    game.time.At(start + 20, [&game, &ranInside] { ranInside = game.m.pauses.InPause(); });

    game.m.pauses.PauseWithEvents(50);

    EXPECT_TRUE(ranInside);
    EXPECT_FALSE(game.m.pauses.InPause());
    EXPECT_EQ(game.time.now_ - start, 50);
    EXPECT_EQ(game.time.waits, (std::vector<std::int64_t>{50, 30, 0}));
    EXPECT_EQ(game.time.slept, 0);
  }
}

// Sleeps that wake a millisecond early are slept again for the rest: the blocking pause lasts
// its whole length, never less, and processes no event.
TEST(Pauses, BlockingLastsItsWholeLengthAndProcessesNothing) {
  for (std::int64_t start : kStarts) {
    for (int d : {650, 950}) {
      SCOPED_TRACE(std::to_string(start) + " " + std::to_string(d));
      TimedGame game(start);
      game.time.earlyMs = 1;
      game.time.At(start + 20, [] { ADD_FAILURE() << "an event ran in a blocking pause"; });

      game.m.pauses.PauseBlocking(d);

      EXPECT_EQ(game.time.now_ - start, d);
      EXPECT_EQ(game.time.processed, 0);
      EXPECT_EQ(game.time.events.size(), 1u);
    }
  }
}

// A retry or the end of the program in the event phase: the pause returns at that moment and
// processes nothing more, and the move's blocking phase is not slept.
TEST(Pauses, AnAbandonedPauseReturnsAtOnceWithoutItsBlockingPhase) {
  TimedGame game(1000);
  game.time.At(1010, [&game] { game.m.pauses.AbandonMoves(); });
  game.time.At(1020, [] { ADD_FAILURE() << "an abandoned pause processed more events"; });

  EXPECT_FALSE(game.m.pauses.PauseMove(50, 650));

  EXPECT_EQ(game.time.now_, 1010);
  EXPECT_EQ(game.time.processed, 1);
  EXPECT_EQ(game.time.slept, 0);
  EXPECT_FALSE(game.m.pauses.InPause());
  EXPECT_EQ(game.time.events.size(), 1u);
}

}  // namespace
}  // namespace karu::test
