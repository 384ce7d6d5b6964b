// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ComTestSupport.h"

namespace karu::test {
namespace {

// A class 4 candidate on 63 that level 3 takes whenever it reaches class 4.
const Rows kCorner11And63 = {".OX.....", "........", "........", "........",
                             "........", "...OX...", "........", "........"};
// Black's only move is 63, over 64 to 65.
const Rows kOnly63 = {"........", "........", "........", "........",
                      "........", "...OX...", "........", "........"};
// 14 over 24 to 34; its row holds opposing 13 and 15 with empty squares beyond: risk 2.
const Rows kEdgeRiskTwo = {"..O.O...", "...O....", "...X....", "........",
                           "........", "...OX...", "........", "........"};
// The same without 15: one open opposing run, risk 1.
const Rows kEdgeRiskOne = {"..O.....", "...O....", "...X....", "........",
                           "........", "...OX...", "........", "........"};
// 41 over 42 to 43; looked at up and down it meets an open run above only: risk 1.
const Rows kColumnRiskOne = {"........", "........", "O.......", ".OX.....",
                             "........", "...OX...", "........", "........"};
// 13 and 16, each with an open opposing run towards its corner.
const Rows kBothClassTwoMarked = {".O....O.", "..O..O..", "..X..X..", "........",
                                  "........", "...OX...", "........", "........"};
// The same, but 16 has nothing beside it.
const Rows kOnly13Marked = {".O......", "..O..O..", "..X..X..", "........",
                            "........", "........", "........", "........"};

// A board for black, the lists SetUpTurn must find on it, and the square level 3 should settle on
// with the given draws.
struct Level3Case {
  const char* name;
  Rows rows;
  Lists lists;
  // One value for each pick expected: a rejected square costs a further one, so two rejections and
  // the final 63 need three.
  std::vector<double> draws;
  int chosen;
  // Whether level 3 wrote intEdgeRisk, which tells that it looked along an edge before choosing.
  bool looked;
};

class Level3 : public ::testing::TestWithParam<Level3Case> {};

TEST_P(Level3, TakesTheFirstAcceptableCandidateInClassOrder) {
  const Level3Case& c = GetParam();
  Game game(c.draws);
  ASSERT_TRUE(SetUpTurn(game, c.rows, kBlack));
  ASSERT_EQ(game.m.strCand, c.lists);
  // A marker: if 99 is still there afterwards, no candidate was looked at along its edge.
  game.m.intEdgeRisk = 99;
  game.m.com.ComLevel3();
  EXPECT_FALSE(game.m.blnNoMove);
  EXPECT_EQ(game.m.intPos, c.chosen);
  EXPECT_EQ(game.m.intEdgeRisk != 99, c.looked) << "edge looks only for classes 2, 3 and 6";
  // Rejected squares must not be missing from strCand afterwards, because level 2 may have to
  // choose from the same lists.
  EXPECT_EQ(game.m.strCand, c.lists);
  EXPECT_FALSE(game.m.blnTrial);
}

// A look rejects risk 1 but accepts risk 2, and also a square with nothing beside it. After a
// rejection comes another draw, for the rest of the class or for 63 in class 4. In the last case
// 0.99 rounds to index 1 of 1316, so 16 comes first and is taken without 13 being tried.
INSTANTIATE_TEST_SUITE_P(
    ComLevel3, Level3,
    ::testing::Values(
        Level3Case{
            "CornerFirst", kCorner11And63, MakeLists({{1, "11"}, {4, "63"}}), {0.0}, 11, false},
        Level3Case{"CentralBlockWithoutALook", kOnly63, MakeLists({{4, "63"}}), {0.0}, 63, false},
        Level3Case{"InnerBorderBeforeTheRing",
                   {"........", "........", ".....O..", "...O..X.", "...X....", "........",
                    "........", "........"},
                   MakeLists({{5, "34"}, {7, "25"}}),
                   {0.0},
                   34,
                   false},
        Level3Case{"EdgeRiskTwoAccepted",
                   kEdgeRiskTwo,
                   MakeLists({{3, "14"}, {4, "63"}}),
                   {0.0},
                   14,
                   true},
        Level3Case{"EdgeRiskOneRejected",
                   kEdgeRiskOne,
                   MakeLists({{3, "14"}, {4, "63"}}),
                   {0.0, 0.0},
                   63,
                   true},
        Level3Case{"ColumnSquareLookedUpAndDown",
                   kColumnRiskOne,
                   MakeLists({{3, "41"}, {4, "63"}}),
                   {0.0, 0.0},
                   63,
                   true},
        Level3Case{"BothClassTwoRejectedThenClassFour",
                   kBothClassTwoMarked,
                   MakeLists({{2, "1316"}, {4, "63"}}),
                   {0.0, 0.0, 0.0},
                   63,
                   true},
        // 13 is drawn first and rejected; the second draw, 0 again, can only give 16.
        Level3Case{"RejectedSquareIsNotDrawnAgain",
                   kOnly13Marked,
                   MakeLists({{2, "1316"}}),
                   {0.0, 0.0},
                   16,
                   true},
        Level3Case{
            "AcceptedOnTheFirstDraw", kOnly13Marked, MakeLists({{2, "1316"}}), {0.99}, 16, true}),
    [](const auto& info) { return info.param.name; });

struct FallBackCase {
  const char* name;
  Rows rows;
  Lists lists;
  // The class level 2 takes from once level 3 has given up; the square itself may depend on the
  // draw.
  int level2Class;
};

class Level3FallBack : public ::testing::TestWithParam<FallBackCase> {};

// Nothing acceptable in classes 1 to 7: level 3 reports it, and level 2 then chooses from the
// unchanged lists, possibly a square level 3 rejected.
TEST_P(Level3FallBack, LeavesTheChoiceToLevel2) {
  const FallBackCase& c = GetParam();
  for (double r : {0.0, 0.99}) {
    // Level 3 may pick more than once before it gives up, as with 13 and then 16, so a single draw
    // would not do.
    Game game(DrawsStartingWith(r));
    ASSERT_TRUE(SetUpTurn(game, c.rows, kBlack));
    ASSERT_EQ(game.m.strCand, c.lists);
    game.m.com.ComLevel3();
    // The flag tells the caller that intPos holds no choice of level 3.
    EXPECT_TRUE(game.m.blnNoMove);
    EXPECT_EQ(game.m.strCand, c.lists);

    // A second game on the same rows gives level 2 the first draw again. It stands for the
    // position after level 3, whose lists the check above found unchanged.
    Game fallBack(DrawsStartingWith(r));
    ASSERT_TRUE(SetUpTurn(fallBack, c.rows, kBlack));
    ASSERT_TRUE(fallBack.m.com.RunLevel(2));
    EXPECT_TRUE(ListHolds(c.lists[c.level2Class], fallBack.m.intPos)) << fallBack.m.intPos;
  }
}

// Class 8 lies outside the classes level 3 takes from, so 22 and 77 are not accepted. In the
// second case 13 and 16 each have an open opposing run towards the corner, risk 1, so both are
// refused; level 2 takes class 2 all the same and gives 13 for draw 0.0 and 16 for 0.99.
INSTANTIATE_TEST_SUITE_P(
    ComLevel3, Level3FallBack,
    ::testing::Values(FallBackCase{"XSquaresOnly",
                                   {"........", "........", "..O.....", "...X....", "....X...",
                                    ".....O..", "........", "........"},
                                   MakeLists({{8, "2277"}}),
                                   8},
                      FallBackCase{"EveryEdgeCandidateRejected",
                                   {".O....O.", "..O..O..", "..X..X..", "........", "........",
                                    "........", "........", "........"},
                                   MakeLists({{2, "1316"}}),
                                   2}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace karu::test
