// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "support/BoardRows.h"
#include "support/Game.h"

namespace karu::test {
namespace {

// Runs the move check on the live board for side `turn` from square n and returns intHits.
int Check(Game& game, int n, int turn, bool checkOnly) {
  // The scan takes its input from these shared fields, not from arguments, so all of them must be
  // set before it runs.
  game.m.intTurn = static_cast<std::int16_t>(turn);
  game.m.intPos = static_cast<std::int16_t>(n);
  // Cleared so that the result belongs to this call alone, as several tests check more than once
  // on one game.
  game.m.intHits = 0;
  game.m.blnCheckOnly = checkOnly;
  game.m.rules.ScanDirections();
  return game.m.intHits;
}

// Each legal square has one white stone between it and a black one: 35 closes 45 against 55, 46
// closes 45 against 44, 53 closes 54 against 55, and 64 closes 54 against 44.
TEST(MoveCheck, OpeningHasFourLegalSquaresForBlackEachClosingOneLine) {
  Game game;
  for (int n : kAllSquares) {
    // Only the empty squares are checked. One game serves them all because test mode leaves the
    // board as it was.
    if (game.board.HasStone(n)) continue;
    const bool legal = n == 35 || n == 46 || n == 53 || n == 64;
    EXPECT_EQ(Check(game, n, Code(kBlack), true), legal ? 1 : 0) << n;
  }
}

TEST(MoveCheck, PlayingThirtyFiveTurnsFortyFive) {
  Game game;
  EXPECT_EQ(Check(game, 35, Code(kBlack), false), 1);
  // Capture mode also puts the new stone on 35, besides turning 45.
  EXPECT_EQ(ReadRows(game.board), (Rows{"........", "........", "....X...", "...XX...", "...OX...",
                                        "........", "........", "........"}));
}

TEST(MoveCheck, ScanLeavesTheLastDirectionAndTheSquaresColumnAndRow) {
  Game game;
  Check(game, 35, Code(kBlack), true);
  // The fields keep the direction the scan tried last, here up and to the left.
  EXPECT_EQ(game.m.intDX, -1);
  EXPECT_EQ(game.m.intDY, -1);
  // A square's number is ten times its row plus its column, so 35 gives column 5 and row 3.
  EXPECT_EQ(game.m.intX, 5);
  EXPECT_EQ(game.m.intY, 3);
}

// The hits are directions that close a line, not stones turned: "XOOOOOO." played at 18 turns six
// stones and counts 1.
struct LineCase {
  const char* name;
  Rows rows;
  int square;
  int hits;
  Rows after;  // the board after a capture-mode check
};

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, CaptureExactlyTheClosedLines) {
  const LineCase& c = GetParam();
  Game game;
  PlaceRows(game.board, c.rows);
  // Test mode changes nothing but the count.
  EXPECT_EQ(Check(game, c.square, Code(kBlack), true), c.hits);
  // Has to hold before the capture check runs, since that check starts from this same board.
  EXPECT_EQ(ReadRows(game.board), c.rows);
  // The same count as in test mode, so a legality test can be relied on to predict the capture.
  EXPECT_EQ(Check(game, c.square, Code(kBlack), false), c.hits);
  EXPECT_EQ(ReadRows(game.board), c.after);
}

const Rows kEmpty = {"........", "........", "........", "........",
                     "........", "........", "........", "........"};

// A line closes only where a run of white stones next to the square ends at a black one. From 12
// the run 13 to 18 meets the edge, from 11 the run 12 to 13 meets the gap at 14, and a black
// neighbour at 12 leaves no run at all. In these three cases capture mode places no stone either,
// so the board after equals the board before. The corner case closes 12 and 13, 21 and 31, and 22
// and 33: six stones, three hits.
INSTANTIATE_TEST_SUITE_P(
    MoveCheck, Lines,
    ::testing::Values(LineCase{"RunToTheEdgeCapturesNothing",
                               {"..OOOOOO", "........", "........", "........", "........",
                                "........", "........", "........"},
                               12,
                               0,
                               {"..OOOOOO", "........", "........", "........", "........",
                                "........", "........", "........"}},
                      LineCase{"RunToAnEmptySquareCapturesNothing",
                               {".OO.X...", "........", "........", "........", "........",
                                "........", "........", "........"},
                               11,
                               0,
                               {".OO.X...", "........", "........", "........", "........",
                                "........", "........", "........"}},
                      LineCase{"OwnNeighbourClosesNothingBeyond",
                               {".XOX....", "........", "........", "........", "........",
                                "........", "........", "........"},
                               11,
                               0,
                               {".XOX....", "........", "........", "........", "........",
                                "........", "........", "........"}},
                      LineCase{"CornerClosesRightDownAndDiagonal",
                               {".OOX....", "OO......", "O.O.....", "X..X....", "........",
                                "........", "........", "........"},
                               11,
                               3,
                               {"XXXX....", "XX......", "X.X.....", "X..X....", "........",
                                "........", "........", "........"}},
                      LineCase{"ThreeDirectionsCountThreeWhateverTheStones",
                               {"........", "........", "....X...", "....O...", "..XO.OOX",
                                "........", "........", "........"},
                               55,
                               3,
                               {"........", "........", "....X...", "....X...", "..XXXXXX",
                                "........", "........", "........"}},
                      LineCase{"LongLineTurnsEveryStoneUpToTheClosingOne",
                               {"XOOOOOO.", "........", "........", "........", "........",
                                "........", "........", "........"},
                               18,
                               1,
                               {"XXXXXXXX", "........", "........", "........", "........",
                                "........", "........", "........"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveCheck, NoSideToMoveClosesNothing) {
  Game game;
  // Black could close a line from 35 in this position, so the 0 comes from the turn value alone.
  EXPECT_EQ(Check(game, 35, 0, true), 0);
  EXPECT_EQ(Check(game, 35, 0, false), 0);
  // Even the capture-mode call must leave 35 empty when no line closes.
  EXPECT_FALSE(game.board.HasStone(35));
}

}  // namespace
}  // namespace karu::test
