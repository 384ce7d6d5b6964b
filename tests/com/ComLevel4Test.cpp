#include <gtest/gtest.h>

#include "ComTestSupport.h"

namespace karu::test {
namespace {

struct ScoreCase {
  const char* name;
  Rows rows;
  int chosen;
  int intMin;
};

class Level4Scores : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Level4Scores, ChoosesTheLowestScoreForEveryDraw) {
  const ScoreCase& c = GetParam();
  for (double r : {0.0, 0.4, 0.6, 0.99}) {
    Game game(DrawsStartingWith(r));
    ASSERT_TRUE(SetUpTurn(game, c.rows, kBlack));
    game.m.ComLevel4();
    EXPECT_FALSE(game.m.blnNoMove);
    EXPECT_EQ(game.m.intPos, c.chosen) << "r " << r;
    EXPECT_EQ(game.m.intBest, c.chosen);
    EXPECT_EQ(game.m.intMin, c.intMin);
    EXPECT_FALSE(game.m.blnTrial);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ComLevel4, Level4Scores,
    ::testing::Values(
        // Each move turns every white stone, so neither side has a reply: only the offset is
        // left. Class 2 gets 10 x -5 - (-5), class 3 10 x -4 - (-4), class 6 nothing.
        ScoreCase{"ClassTwoOffset", Row1("...OOOOX"), 13, -45},
        ScoreCase{"ClassThreeOffset", Row1("....OOOX"), 14, -36},
        ScoreCase{"ClassSixNoOffset", Row1("..OOOOOX"), 12, 0},
        // After 83 (class 2) white has 4 replies and black 2: 10 x (4 - 5) - (2 - 5) = -7. After
        // 63 (class 4) white has 3 and black 3: 27. Without the offset 83 would score 38.
        ScoreCase{"OffsetDecides",
                  {".XXXXOOO", ".XXXOXOO", "OXXXOXXO", "OXXXOOXO", "OXOXOOXO", ".O.OOXOO",
                   "OOOOOXXO", ".X.OOOOX"},
                  83,
                  -7},
        // 33 (class 4) and 37 (class 7) both score 29: the lower class is scored first and
        // keeps it, whatever the draws.
        ScoreCase{"TieKeptByTheLowerClass",
                  {"XXXXXXXO", "OOXOXXXX", "OO.OXX..", "OXOXXOOO", "OOXXXOOO", "OXOOOOXO",
                   "XOOOOXXO", "XOOXXXX."},
                  33,
                  29}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace karu::test
