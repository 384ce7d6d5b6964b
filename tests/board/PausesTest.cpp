// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "support/Game.h"

namespace karu::test {
namespace {

TEST(Pauses, ZeroOrLessReturnsAtOnceWithoutEvents) {
  for (int d : {0, -5}) {
    Game game;
    game.m.PauseWithEvents(d);
    game.m.PauseBlocking(d);
    EXPECT_EQ(game.pump.processed, 0);
    EXPECT_EQ(game.pump.slept, 0);
  }
}

TEST(Pauses, WithEventsProcessesEventsAndWaitsInTheLoop) {
  Game game;
  game.clock.step_ = 7;
  game.m.PauseWithEvents(50);
  EXPECT_GE(game.pump.processed, 1);
  EXPECT_EQ(game.pump.slept, 0);
}

TEST(Pauses, BlockingSleepsAndProcessesNothing) {
  Game game;
  game.clock.step_ = 1000;
  game.m.PauseBlocking(650);
  EXPECT_EQ(game.pump.processed, 0);
  EXPECT_EQ(game.pump.slept, 650);
}

// The clock is read across the points where a 32-bit tick counter would change sign or wrap.
TEST(Pauses, EndAfterAboutTheirDurationAcrossTheTickCounterLimits) {
  for (std::int64_t start : {(std::int64_t{1} << 31) - 20, (std::int64_t{1} << 32) - 20}) {
    for (bool blocking : {false, true}) {
      Game game;
      game.clock.now_ = start;
      game.clock.step_ = 5;
      if (blocking) {
        game.m.PauseBlocking(50);
      } else {
        game.m.PauseWithEvents(50);
      }
      const std::int64_t waited = game.clock.now_ - start;
      EXPECT_GE(waited, 50) << start;
      EXPECT_LE(waited, 65) << start;
    }
  }
}

}  // namespace
}  // namespace karu::test
