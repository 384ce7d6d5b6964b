#include <gtest/gtest.h>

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

TEST(Random, ReseedsWithinOneClockTickDoNotRepeatADraw) {
  ClockRandom random;
  random.Randomize();
  const double first = random.Rnd();
  random.Randomize();
  EXPECT_NE(random.Rnd(), first);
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
