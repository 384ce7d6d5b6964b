// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ComTestSupport.h"

namespace karu::test {
namespace {

struct ScoreCase {
  const char* name;
  int level;
  Rows rows;
  Side side;
  int chosen;   // 0 when the level finds no move
  int intBest;  // 0 when nothing was scored before the choice
  int intMin;   // 999 when nothing was scored
};

class LevelScores : public ::testing::TestWithParam<ScoreCase> {};

// Levels 4 and 5 choose the same square whatever order the draws pick the candidates in.
TEST_P(LevelScores, ChooseTheSameSquareForEveryDraw) {
  const ScoreCase& c = GetParam();
  for (double r : {0.0, 0.4, 0.6, 0.99}) {
    Game game(DrawsStartingWith(r));
    ASSERT_TRUE(SetUpTurn(game, c.rows, c.side));
    RunComLevel(game.m, c.level);
    EXPECT_EQ(game.m.blnNoMove, c.chosen == 0) << "r " << r;
    if (c.chosen != 0) {
      EXPECT_EQ(game.m.intPos, c.chosen) << "r " << r;
    }
    EXPECT_EQ(game.m.intBest, c.intBest) << "r " << r;
    EXPECT_EQ(game.m.intMin, c.intMin) << "r " << r;
    EXPECT_FALSE(game.m.blnTrial) << "r " << r;
  }
}

// The positions of the cases below that take more than their first row.
const Rows kOffsetDecides = {".XXXXOOO", ".XXXOXOO", "OXXXOXXO", "OXXXOOXO",
                             "OXOXOOXO", ".O.OOXOO", "OOOOOXXO", ".X.OOOOX"};
const Rows kTieKeptByTheLowerClass = {"XXXXXXXO", "OOXOXXXX", "OO.OXX..", "OXOXXOOO",
                                      "OOXXXOOO", "OXOOOOXO", "XOOOOXXO", "XOOXXXX."};
const Rows kSeventeenTakenAtOnce = {"...OXX..", "........", "........", "...X....",
                                    "....O...", "........", "........", "........"};
const Rows kOpposingCornerDropsTwentyTwo = {"O.......", "..OX....", "........", "........",
                                            "....X...", ".....O..", "........", "........"};
const Rows kEmptyCornerAndDiagonal = {"........", "..OX....", "........", "........",
                                      "........", "........", "........", "........"};
const Rows kEveryXSquareDropped = {"........", "........", "..O.....", "...X....",
                                   "....X...", ".....O..", "........", "........"};

INSTANTIATE_TEST_SUITE_P(
    ComLevel4, LevelScores,
    ::testing::Values(
        // Each move turns every white stone, so neither side has a reply: only the offset is
        // left. Class 2 gets 10 x -5 - (-5), class 3 10 x -4 - (-4), class 6 nothing.
        ScoreCase{"ClassTwoOffset", 4, Row1("...OOOOX"), kBlack, 13, 13, -45},
        ScoreCase{"ClassThreeOffset", 4, Row1("....OOOX"), kBlack, 14, 14, -36},
        ScoreCase{"ClassSixNoOffset", 4, Row1("..OOOOOX"), kBlack, 12, 12, 0},
        // After 83 (class 2) white has 4 replies and black 2: 10 x (4 - 5) - (2 - 5) = -7. After
        // 63 (class 4) white has 3 and black 3: 27. Without the offset 83 would score 38.
        ScoreCase{"OffsetDecides", 4, kOffsetDecides, kBlack, 83, 83, -7},
        // 33 (class 4) and 37 (class 7) both score 29: the lower class is scored first and
        // keeps it, whatever the draws.
        ScoreCase{"TieKeptByTheLowerClass", 4, kTieKeptByTheLowerClass, kBlack, 33, 33, 29}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    ComLevel5, LevelScores,
    ::testing::Values(
        // White's 17: towards 13 the run 16, 15 ends in the own 14 (touch 1, risk 0); towards
        // 18 the empty corner (corner 1). Taken at once, though 33 was already scored.
        ScoreCase{"SeventeenTakenAtOnce", 5, kSeventeenTakenAtOnce, kWhite, 17, 33, 2},
        // Black's 12 between an own corner 11 (corner 3) and 13 over to the own 14 (touch 1,
        // risk 0): neither take-at-once test holds, so it is scored.
        ScoreCase{"TwelveScored", 5, Row1("X.OX...."), kBlack, 12, 12, -17},
        // Next to a corner, a run ending in the own corner stone (risk 2) is taken at once.
        ScoreCase{"ClassSixRiskTwoTakenAtOnce", 5, Row1("..OOOOOX"), kBlack, 12, 0, 999},
        // The same sums on a class 2 or class 3 square are scored.
        ScoreCase{"ClassTwoRiskTwoScored", 5, Row1("...OOOOX"), kBlack, 13, 13, -16},
        ScoreCase{"ClassThreeRiskTwoScored", 5, Row1("....OOOX"), kBlack, 14, 14, -16},
        // X-squares only when nothing was scored. 22 looks at an opposing 11 and an empty 33:
        // risk 1, dropped; 77 over 66 to 55 is not.
        ScoreCase{"OpposingCornerDropsTwentyTwo", 5, kOpposingCornerDropsTwentyTwo, kBlack, 77, 0,
                  999},
        // 22 with 11 and 33 empty: risk 0, taken.
        ScoreCase{"EmptyCornerAndDiagonal", 5, kEmptyCornerAndDiagonal, kBlack, 22, 0, 999},
        // Both look along the main diagonal at 33 O, 44 X, 55 X, 66 O: risk 1 each.
        ScoreCase{"EveryXSquareDropped", 5, kEveryXSquareDropped, kBlack, 0, 0, 999}),
    [](const auto& info) { return info.param.name; });

TEST(ComLevel5, SquareValuesCountWhileFiftyFourStonesOrFewerAreShown) {
  // In the opening every candidate leaves black's 4 stones and white's 1, all worth -1, and 3
  // replies for each side: (-1 + 3) - (-4 + 3) = 3, or 0 on replies alone. The count is read
  // from the two count labels.
  struct Case {
    int black;
    int white;
    int intMin;
  };
  for (const Case& c : {Case{2, 2, 3}, Case{27, 27, 3}, Case{28, 27, 0}, Case{40, 24, 0}}) {
    Game game(DrawsStartingWith(0.0));
    ASSERT_TRUE(SetUpTurn(game, kOpening, kBlack));
    game.board.WriteCount(kBlack, c.black);
    game.board.WriteCount(kWhite, c.white);
    game.m.com.ComLevel5();
    EXPECT_EQ(game.m.intMin, c.intMin) << c.black << "+" << c.white;
  }
}

}  // namespace
}  // namespace karu::test
