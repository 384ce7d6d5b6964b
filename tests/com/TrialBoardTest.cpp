// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ComTestSupport.h"
#include "com/TrialBoard.h"

namespace karu::test {
namespace {

// Exercises the trial board in intBan through three steps: filling it from the live board, playing
// a candidate on it, and scanning it for each side's moves. Positions are written as eight strings
// of X, O and dots, and TrialRows puts intBan back into that form, so one comparison covers the
// whole board. Calls take their input from fields such as intTurn and intPos, which a test sets
// beforehand. Capture cases go straight to PlayOnTrialBoard, while mobility tests fill the trial
// board first. Several tests also read the live board afterwards, since trial work must leave it
// alone.
Rows TrialRows(const Module1& m) {
  Rows rows;
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      // Entries are numbered by row and column from 1, the strings from 0: entry 34 becomes the
      // fourth character of rows[2].
      const int entry = m.intBan[row * 10 + column];
      // Anything but the two colour codes becomes a dot, so the rows compare where stones stand
      // and not the raw values.
      rows[row - 1] += entry == Code(kBlack) ? 'X' : entry == Code(kWhite) ? 'O' : '.';
    }
  }
  return rows;
}

TEST(TrialBoard, FillCopiesTheLiveBoardAfreshAndLeavesTheGapsZero) {
  Game game;
  const Rows rows = {"X......O", "........", "..XO....", "...XXO..",
                     "...OX...", "........", "........", "O......X"};
  PlaceRows(game.board, rows);
  // An empty square keeps the colour of its last stone; the trial board must still read it
  // empty.
  game.board.SetTextColour(12, kWhiteColour);
  // With 7 in every entry beforehand, a stone or a gap that comes out right must have been written
  // by the fill. An entry it passed over would still hold 7.
  game.m.intBan.fill(7);
  game.m.com.FillTrialBoard();
  // The fill also switches blnTrial on, which the mobility tests below rely on when they scan
  // straight afterwards.
  EXPECT_TRUE(game.m.blnTrial);
  EXPECT_EQ(TrialRows(game.m), rows);
  // The gaps are numbers such as 19 and 20, between the last column of one row and the first of
  // the next. They hold no stone, and TrialRows never looks at them, so they are read directly
  // here.
  for (int n = 11; n <= 88; ++n) {
    if (!IsSquare(n)) {
      EXPECT_EQ(game.m.intBan[n], 0) << n;
    }
  }
  EXPECT_EQ(ReadRows(game.board), rows);
}

// One candidate move: rows is the live position before and after, after is the trial position once
// the move is played. The name becomes part of the test's name, so it must be unique and hold only
// letters and digits.
struct CaptureCase {
  const char* name;
  Rows rows;
  Side side;
  // A candidate that turns nothing is not placed either: with 42 in
  // RunToAnEmptySquareTurnsNothing, after equals rows.
  int candidate;
  // Expected when the move turns a stone on 22, 27, 72 or 77 while the corner diagonally beside it
  // is still empty once the move is played.
  bool xDanger;
  Rows after;
};

class TrialCapture : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(TrialCapture, PlaysOnTheTrialBoardOnlyAndWatchesTheXSquares) {
  const CaptureCase& c = GetParam();
  Game game;
  PlaceRows(game.board, c.rows);
  // PlayOnTrialBoard has no parameters: the side and the candidate reach it through these two
  // fields, so both must be set before the call.
  game.m.intTurn = static_cast<std::int16_t>(c.side);
  game.m.intPos = static_cast<std::int16_t>(c.candidate);
  // Starting from true, the cases that expect false pass only if PlayOnTrialBoard clears the flag
  // itself. A danger left by an earlier candidate must not count against the next one.
  game.m.blnXDanger = true;
  EXPECT_EQ(game.m.com.PlayOnTrialBoard(), c.xDanger);
  EXPECT_EQ(game.m.blnXDanger, c.xDanger);
  // Nothing here filled the trial board, so the untouched stones in after also show that
  // PlayOnTrialBoard copies the live position before it plays.
  EXPECT_EQ(TrialRows(game.m), c.after);
  EXPECT_EQ(ReadRows(game.board), c.rows) << "the live board is never changed";
}

// In the first case black on 21 turns 22 against 23 while 11 is empty, so the danger is reported;
// a stone of either colour on 11 removes it. For 27 only 18 matters, even with the other three
// corners filled. White on 88 turns 77 but fills the corner by the same move, so there is no
// danger. A stone on an X square that closes a run, or is the one placed, was not turned and does
// not count. The last case captures in all eight directions from 33, and 22 is harmless there
// because 11 is filled.
INSTANTIATE_TEST_SUITE_P(
    TrialBoard, TrialCapture,
    ::testing::Values(CaptureCase{"TurnsTwentyTwoBesideAnEmptyCorner",
                                  {"........", ".OX.....", "........", "........", "........",
                                   "........", "........", "........"},
                                  kBlack,
                                  21,
                                  true,
                                  {"........", "XXX.....", "........", "........", "........",
                                   "........", "........", "........"}},
                      CaptureCase{"TwentyTwoBesideAnOwnCorner",
                                  {"X.......", ".OX.....", "........", "........", "........",
                                   "........", "........", "........"},
                                  kBlack,
                                  21,
                                  false,
                                  {"X.......", "XXX.....", "........", "........", "........",
                                   "........", "........", "........"}},
                      CaptureCase{"TwentyTwoBesideAnOpposingCorner",
                                  {"O.......", ".OX.....", "........", "........", "........",
                                   "........", "........", "........"},
                                  kBlack,
                                  21,
                                  false,
                                  {"O.......", "XXX.....", "........", "........", "........",
                                   "........", "........", "........"}},
                      CaptureCase{"TwentySevenOnlyCaresForEighteen",
                                  {"X.......", ".....XO.", "........", "........", "........",
                                   "........", "........", "X......X"},
                                  kBlack,
                                  28,
                                  true,
                                  {"X.......", ".....XXX", "........", "........", "........",
                                   "........", "........", "X......X"}},
                      CaptureCase{"TwentySevenBesideAFilledEighteen",
                                  {".......O", ".....XO.", "........", "........", "........",
                                   "........", "........", "........"},
                                  kBlack,
                                  28,
                                  false,
                                  {".......O", ".....XXX", "........", "........", "........",
                                   "........", "........", "........"}},
                      CaptureCase{"WhiteTakesTheCornerBesideTheTurnedXSquare",
                                  {"........", "........", "........", "........", "........",
                                   ".....O..", "......X.", "........"},
                                  kWhite,
                                  88,
                                  false,
                                  {"........", "........", "........", "........", "........",
                                   ".....O..", "......O.", ".......O"}},
                      CaptureCase{"WhiteTurnsSeventyTwo",
                                  {"........", "........", "........", "........", "........",
                                   "........", ".XO.....", "........"},
                                  kWhite,
                                  71,
                                  true,
                                  {"........", "........", "........", "........", "........",
                                   "........", "OOO.....", "........"}},
                      CaptureCase{"ClosingStoneOnAnXSquareIsNotTurned",
                                  {"........", ".X......", "..O.....", "........", "........",
                                   "........", "........", "........"},
                                  kBlack,
                                  44,
                                  false,
                                  {"........", ".X......", "..X.....", "...X....", "........",
                                   "........", "........", "........"}},
                      CaptureCase{"StonePlacedOnAnXSquareIsNotTurned",
                                  {"........", "..OX....", "........", "........", "........",
                                   "........", "........", "........"},
                                  kBlack,
                                  22,
                                  false,
                                  {"........", ".XXX....", "........", "........", "........",
                                   "........", "........", "........"}},
                      CaptureCase{"RunToAnEmptySquareTurnsNothing",
                                  {"........", "........", "........", "..OO....", "........",
                                   "........", "........", "........"},
                                  kBlack,
                                  42,
                                  false,
                                  {"........", "........", "........", "..OO....", "........",
                                   "........", "........", "........"}},
                      CaptureCase{"RunToTheEdgeTurnsNothing", Row1("OOOO...."), kBlack, 15, false,
                                  Row1("OOOO....")},
                      CaptureCase{"EveryClosedLineIsTurned",
                                  {"X.X.X...", ".OOO....", "XO.OX...", ".OOO....", "X.X.X...",
                                   "........", "........", "........"},
                                  kBlack,
                                  33,
                                  false,
                                  {"X.X.X...", ".XXX....", "XXXXX...", ".XXX....", "X.X.X...",
                                   "........", "........", "........"}}),
    [](const auto& info) { return info.param.name; });

// An empty square and the expected answer for each side: whether a stone of that colour placed
// there would close at least one run.
struct MobilityCase {
  const char* name;
  Rows rows;
  int square;
  bool black;
  bool white;
};

class TrialMobilityOfOneSquare : public ::testing::TestWithParam<MobilityCase> {};

// One scan answers for both sides, whoever is to move.
TEST_P(TrialMobilityOfOneSquare, AnswersForBothSides) {
  const MobilityCase& c = GetParam();
  // The answers must not depend on intTurn. A scan that looked only for the side to move would
  // fail on one of the two rounds.
  for (Side turn : {kBlack, kWhite}) {
    Game game;
    PlaceRows(game.board, c.rows);
    // This comes before the scan because it also sets blnTrial, which makes the rules read intBan
    // instead of the live board.
    game.m.com.FillTrialBoard();
    game.m.intTurn = static_cast<std::int16_t>(turn);
    // With blnCheckOnly set the scan only reports what could be captured; the last check of the
    // loop confirms that no stone was placed or turned.
    game.m.blnCheckOnly = true;
    game.m.intPos = static_cast<std::int16_t>(c.square);
    // Both answers start false, so a true one can only come from this scan.
    game.m.blnBlackCan = false;
    game.m.blnWhiteCan = false;
    game.m.rules.ScanDirections();
    EXPECT_EQ(game.m.blnBlackCan, c.black) << "turn " << Code(turn);
    EXPECT_EQ(game.m.blnWhiteCan, c.white) << "turn " << Code(turn);
    EXPECT_EQ(TrialRows(game.m), c.rows) << "the test changes nothing";
  }
}

// In the first case 44 has white on 45 closed by black on 46, which answers for black, and black
// on 43 closed by white on 42, which answers for white. OpenRunsCloseNothing has a run of each
// colour beside 44, but both end at an empty square.
INSTANTIATE_TEST_SUITE_P(
    TrialBoard, TrialMobilityOfOneSquare,
    ::testing::Values(MobilityCase{"BlackOneWayWhiteAnother",
                                   {"........", "........", "........", ".OX.OX..", "........",
                                    "........", "........", "........"},
                                   44,
                                   true,
                                   true},
                      MobilityCase{"BlackOnly",
                                   {"........", "........", "........", "....OX..", "........",
                                    "........", "........", "........"},
                                   44,
                                   true,
                                   false},
                      MobilityCase{"WhiteOnlyDiagonally",
                                   {"........", "........", "........", "........", "........",
                                    ".....X..", "......O.", "........"},
                                   55,
                                   false,
                                   true},
                      MobilityCase{"OpenRunsCloseNothing",
                                   {"........", "........", "........", "....OO..", "...X....",
                                    "........", "........", "........"},
                                   44,
                                   false,
                                   false},
                      MobilityCase{"RunToTheEdge", Row1("...OOOOO"), 13, false, false}),
    [](const auto& info) { return info.param.name; });

// In the second position white can play 14, turning 13 against 12, which makes its count 1. Black
// has no move there, because the stone next to 14 is its own.
TEST(TrialBoard, MobilityCountsEmptySquaresOnly) {
  struct Case {
    Rows rows;
    int black;
    int white;
  };
  // Scanned as if empty, 11 and 13 would each close the white stone on 12 for black.
  for (const Case& c : {Case{kOpening, 4, 4}, Case{Row1("XOX....."), 0, 1}}) {
    Game game;
    PlaceRows(game.board, c.rows);
    game.m.com.FillTrialBoard();
    // The scores start away from zero to show that the counts are added and not assigned: the
    // opening takes them from -5 to -1 and from -4 to 0.
    game.m.intBlackScore = -5;
    game.m.intWhiteScore = -4;
    game.m.com.AddTrialMobility();
    EXPECT_EQ(game.m.intBlackScore, -5 + c.black);
    EXPECT_EQ(game.m.intWhiteScore, -4 + c.white);
    // The count walks the board with intPos itself and leaves it on the last square, so a caller
    // that still needs its candidate must keep a copy.
    EXPECT_EQ(game.m.intPos, 88);
  }
}

}  // namespace
}  // namespace karu::test
