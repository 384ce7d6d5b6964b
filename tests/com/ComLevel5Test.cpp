#include <gtest/gtest.h>

#include "ComTestSupport.h"

namespace karu::test {
namespace {

struct EdgeCase {
  const char* name;
  Rows rows;
  int side;
  int chosen;
  int intBest;  // 0 when nothing was scored before the choice
  int intMin;   // 999 when nothing was scored
};

class Level5EdgeSquares : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(Level5EdgeSquares, TakesSomeAtOnceAndScoresTheRest) {
  const EdgeCase& c = GetParam();
  for (double r : {0.0, 0.99}) {
    Game game(DrawsStartingWith(r));
    ASSERT_TRUE(SetUpTurn(game, c.rows, c.side));
    game.m.ComLevel5();
    EXPECT_FALSE(game.m.blnNoMove);
    EXPECT_EQ(game.m.intPos, c.chosen);
    EXPECT_EQ(game.m.intBest, c.intBest);
    EXPECT_EQ(game.m.intMin, c.intMin);
    EXPECT_FALSE(game.m.blnTrial);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ComLevel5, Level5EdgeSquares,
    ::testing::Values(
        // White's 17: towards 13 the run 16, 15 ends in the own 14 (touch 1, risk 0); towards
        // 18 the empty corner (corner 1). Taken at once, though 33 was already scored.
        EdgeCase{"SeventeenTakenAtOnce",
                 {"...OXX..", "........", "........", "...X....", "....O...", "........",
                  "........", "........"},
                 kWhite,
                 17,
                 33,
                 2},
        // Black's 12 between an own corner 11 (corner 3) and 13 over to the own 14 (touch 1,
        // risk 0): neither take-at-once test holds, so it is scored.
        EdgeCase{"TwelveScored", Row1("X.OX...."), kBlack, 12, 12, -17},
        // Next to a corner, a run ending in the own corner stone (risk 2) is taken at once.
        EdgeCase{"ClassSixRiskTwoTakenAtOnce", Row1("..OOOOOX"), kBlack, 12, 0, 999},
        // The same sums on a class 2 or class 3 square are scored.
        EdgeCase{"ClassTwoRiskTwoScored", Row1("...OOOOX"), kBlack, 13, 13, -16},
        EdgeCase{"ClassThreeRiskTwoScored", Row1("....OOOX"), kBlack, 14, 14, -16}),
    [](const auto& info) { return info.param.name; });

TEST(ComLevel5, SquareValuesCountWhileFiftyFourStonesOrFewerAreShown) {
  // In the opening every candidate leaves black's 4 stones and white's 1, all worth -1, and 3
  // replies for each side: (-1 + 3) - (-4 + 3) = 3, or 0 on replies alone. The count is read
  // from the two count labels.
  const Rows opening = {"........", "........", "........", "...XO...",
                        "...OX...", "........", "........", "........"};
  struct Case {
    int black;
    int white;
    int intMin;
  };
  for (const Case& c : {Case{2, 2, 3}, Case{27, 27, 3}, Case{28, 27, 0}, Case{40, 24, 0}}) {
    Game game(DrawsStartingWith(0.0));
    ASSERT_TRUE(SetUpTurn(game, opening, kBlack));
    game.board.WriteCount(kBlack, c.black);
    game.board.WriteCount(kWhite, c.white);
    game.m.ComLevel5();
    EXPECT_EQ(game.m.intMin, c.intMin) << c.black << "+" << c.white;
  }
}

TEST(ComLevel5, XSquaresOnlyWhenNothingWasScored) {
  struct Case {
    const char* name;
    Rows rows;
    int chosen;  // 0: every X-square dropped
  };
  const Case cases[] = {
      // 22 looks at an opposing 11 and an empty 33: risk 1, dropped; 77 over 66 to 55 is not.
      {"OpposingCornerDropsTwentyTwo",
       {"O.......", "..OX....", "........", "........", "....X...", ".....O..", "........",
        "........"},
       77},
      // 22 with 11 and 33 empty: risk 0, taken.
      {"EmptyCornerAndDiagonal",
       {"........", "..OX....", "........", "........", "........", "........", "........",
        "........"},
       22},
      // Both look along the main diagonal at 33 O, 44 X, 55 X, 66 O: risk 1 each.
      {"EveryXSquareDropped",
       {"........", "........", "..O.....", "...X....", "....X...", ".....O..", "........",
        "........"},
       0},
  };
  for (const Case& c : cases) {
    for (double r : {0.0, 0.99}) {
      Game game(DrawsStartingWith(r));
      ASSERT_TRUE(SetUpTurn(game, c.rows, kBlack)) << c.name;
      game.m.ComLevel5();
      EXPECT_EQ(game.m.intMin, 999) << c.name;
      EXPECT_EQ(game.m.blnNoMove, c.chosen == 0) << c.name;
      if (c.chosen != 0) {
        EXPECT_EQ(game.m.intPos, c.chosen) << c.name << " r " << r;
      }
      EXPECT_FALSE(game.m.blnTrial);
    }
  }
}

}  // namespace
}  // namespace karu::test
