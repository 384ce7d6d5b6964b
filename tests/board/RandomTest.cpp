// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>

#include "board/Random.h"

namespace karu {
namespace {

TEST(Random, DrawsStayBelowOneEvenForTheLargestBits) {
  EXPECT_LT(UnitFromBits(~0ull), 1.0);
  EXPECT_EQ(UnitFromBits(0), 0.0);
  ClockRandom random;
  for (int i = 0; i < 100000; ++i) {
    const double r = random.Rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

// The clock stands still: both re-seeds read the same tick.
TEST(Random, ReseedsWithinOneClockTickDoNotRepeatADraw) {
  for (std::uint64_t tick : {0ull, 60ull, 123456789ull}) {
    ClockRandom random([tick] { return tick; });
    random.Randomize();
    const double first = random.Rnd();
    random.Randomize();
    EXPECT_NE(random.Rnd(), first) << tick;
  }
}

// Two copies of one state re-seeded at different ticks part ways: the clock is mixed in.
TEST(Random, AReseedDependsOnTheClock) {
  std::uint64_t now = 1000;
  ClockRandom a([&now] { return now; });
  ClockRandom b = a;
  a.Randomize();
  ++now;
  b.Randomize();
  EXPECT_NE(a.Rnd(), b.Rnd());
}

TEST(Random, SeededSourceRepeatsAndIgnoresReseeds) {
  SeededRandom a(7);
  SeededRandom b(7);
  a.Randomize();
  EXPECT_EQ(a.Rnd(), b.Rnd());
}

TEST(Random, ScriptedSourceHandsOutItsValuesThenTellsWhenDry) {
  int dry = 0;
  ScriptedRandom random({0.25, 0.5}, [&dry] { ++dry; });
  random.Randomize();
  EXPECT_EQ(random.Rnd(), 0.25);
  EXPECT_EQ(random.Rnd(), 0.5);
  EXPECT_EQ(dry, 0);
  EXPECT_EQ(random.Rnd(), 0.0);
  EXPECT_EQ(dry, 1);
  EXPECT_EQ(random.Reseeds(), 1);
}

}  // namespace
}  // namespace karu
