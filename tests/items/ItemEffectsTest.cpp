// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "items/ItemEffects.h"
#include "items/ItemKinds.h"
#include "support/BoardRows.h"
#include "support/Fakes.h"

namespace karu::test {
namespace {

// Checks the item effects directly on a LiveBoard, with no game around them. The pattern tests
// give ApplyItem a kind, a side and a played square and compare the whole board with a drawn
// picture; ReverseAttack and CornerAttack are called by themselves. Boards go in through PlaceRows
// and come back through ReadRows as eight strings, and text colours are read square by square
// where stones alone cannot show a change. Only the corner test scripts its random draw.
constexpr double kJustBelowOne = 0.99999999;

Rows Filled(char c) {
  Rows rows;
  rows.fill(std::string(8, c));
  return rows;
}

struct PatternCase {
  const char* name;
  items::ItemKind kind;
  // Tens digit is the row and units digit the column, both from 1: 45 is row 4, column 5.
  int played;
  // 'X' where the mover's colour lands, on a board of the opponent's stones.
  Rows coloured;
};

class Patterns : public ::testing::TestWithParam<PatternCase> {};

// The recoloured set, exactly: on a board full of the opponent's stones, and by text colour on
// an empty board, where no stone may appear. Both sides, since the effect takes the mover's.
TEST_P(Patterns, ColourExactlyTheirSquares) {
  const PatternCase& c = GetParam();
  for (Side side : {kBlack, kWhite}) {
    const char mover = side == kBlack ? 'X' : 'O';
    const char opponent = side == kBlack ? 'O' : 'X';
    Rows expected = c.coloured;
    for (std::string& row : expected) {
      // One pass maps both characters, so nothing is converted twice: with white moving, 'X'
      // becomes 'O' and '.' becomes 'X', the opponent's stone.
      for (char& square : row) square = square == 'X' ? mover : opponent;
    }
    TestRandom random;

    LiveBoard full;
    PlaceRows(full, Filled(opponent));
    items::ApplyItem(c.kind, full, random, side, c.played);
    EXPECT_EQ(ReadRows(full), expected) << "side " << Code(side);

    LiveBoard empty;
    // Filling before emptying matters: an emptied square keeps the colour of its last stone, so
    // every square starts in the opponent's colour and a recoloured one stands out.
    PlaceRows(empty, Filled(opponent));
    for (int n : kAllSquares) empty.Empty(n);
    items::ApplyItem(c.kind, empty, random, side, c.played);
    for (int n : kAllSquares) {
      // Square numbers count from 1 and the rows from 0: 45 reads row index 3, column index 4.
      const bool colouredHere = c.coloured[n / 10 - 1][n % 10 - 1] == 'X';
      EXPECT_FALSE(empty.HasStone(n)) << n;
      EXPECT_EQ(empty.TextColour(n), SideColour(colouredHere ? side : Opponent(side)))
          << "side " << Code(side) << " square " << n;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Effects, Patterns,
    ::testing::Values(
        PatternCase{"SquareNearTheCorner",
                    items::ItemKind::kSquare,
                    12,
                    {"XXXX....", "XXXX....", "XXXX....", "........", "........", "........",
                     "........", "........"}},
        PatternCase{"SquareInTheMiddle",
                    items::ItemKind::kSquare,
                    45,
                    {"........", "..XXXXX.", "..XXXXX.", "..XXXXX.", "..XXXXX.", "..XXXXX.",
                     "........", "........"}},
        // The played square is left alone; rays up, up-right and up-left leave the board at once.
        PatternCase{"MultiOnTheTopEdge",
                    items::ItemKind::kMulti,
                    13,
                    {"XX.XXXXX", ".XXX....", "X.X.X...", "..X..X..", "..X...X.", "..X....X",
                     "..X.....", "..X....."}},
        PatternCase{"MultiInTheMiddle",
                    items::ItemKind::kMulti,
                    45,
                    {".X..X..X", "..X.X.X.", "...XXX..", "XXXX.XXX", "...XXX..", "..X.X.X.",
                     ".X..X..X", "X...X..."}},
        // Column 0 is skipped.
        PatternCase{"CrossOnTheLeftEdge",
                    items::ItemKind::kCross,
                    21,
                    {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XX......", "XX......", "XX......",
                     "XX......", "XX......"}},
        PatternCase{"CrossInTheMiddle",
                    items::ItemKind::kCross,
                    45,
                    {"...XXX..", "...XXX..", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "...XXX..",
                     "...XXX..", "...XXX.."}},
        PatternCase{"CrossInTheBottomCorner",
                    items::ItemKind::kCross,
                    88,
                    {"......XX", "......XX", "......XX", "......XX", "......XX", "......XX",
                     "XXXXXXXX", "XXXXXXXX"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReverseAttack, TurnsEveryStoneAndFlipsTheColourOfEmptySquares) {
  const Rows before = {"XO......", "OX......", "...X....", "...XO...",
                       "...OX...", "........", "......OO", ".......X"};
  LiveBoard board;
  PlaceRows(board, before);
  // Empty squares keep the colour of their last stone; here one of each.
  board.SetStone(18, kWhite);
  board.Empty(18);
  board.SetStone(81, kBlack);
  board.Empty(81);
  // Copied after both squares are emptied, so it holds the leftover colours that the effect has to
  // flip.
  LiveBoard original = board;

  items::ReverseAttack(board);

  Rows swapped = before;
  for (std::string& row : swapped) {
    // The nested choice swaps both colours in a single pass; two replacements one after the other
    // would turn all stones the same colour.
    for (char& square : row) square = square == 'X' ? 'O' : square == 'O' ? 'X' : '.';
  }
  EXPECT_EQ(ReadRows(board), swapped);
  for (int n : kAllSquares) {
    EXPECT_EQ(board.HasStone(n), original.HasStone(n)) << n;
    EXPECT_NE(board.TextColour(n), original.TextColour(n)) << n;
  }
}

struct CornerCase {
  // The draws split evenly over 11, 18, 81 and 88 in that order: 0.2499999 times 4 truncates to 0,
  // corner 11, and 0.25 times 4 is exactly 1, corner 18.
  double draw;
  int corner;
};

class CornerAttackDraws : public ::testing::TestWithParam<CornerCase> {};

// Corners: 11 empty, 18 the mover's, 81 the opponent's, 88 empty. Only the drawn one may change.
TEST_P(CornerAttackDraws, PutTheMoversStoneOnTheDrawnCorner) {
  const CornerCase& c = GetParam();
  const Rows before = {".......X", "........", "........", "...XO...",
                       "...OX...", "........", "........", "O......."};
  LiveBoard board;
  PlaceRows(board, before);
  TestRandom random({c.draw});
  items::CornerAttack(board, random, kBlack);

  Rows expected = before;
  // For 18 this writes the 'X' already there, so the board must come out unchanged; for 81 it
  // replaces the opponent's stone.
  expected[c.corner / 10 - 1][c.corner % 10 - 1] = 'X';
  EXPECT_EQ(ReadRows(board), expected);
  EXPECT_EQ(random.Reseeds(), 0);
  // Nothing left over means the one scripted draw was really used to pick the corner.
  EXPECT_EQ(random.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Corners, CornerAttackDraws,
                         ::testing::Values(CornerCase{0.0, 11}, CornerCase{0.2499999, 11},
                                           CornerCase{0.25, 18}, CornerCase{0.5, 81},
                                           CornerCase{0.75, 88}, CornerCase{kJustBelowOne, 88}));

}  // namespace
}  // namespace karu::test
