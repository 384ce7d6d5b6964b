// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ComTestSupport.h"
#include "com/Computer.h"

namespace karu::test {
namespace {

// Checks the edge look on its own: first a single look in one direction, then the two looks along
// a candidate's edge together. Both parameterized tests place rows on a board, set the module's
// fields by hand, make the call and compare the three counters as one Sums value. PrintTo makes a
// failed comparison show the counters by name.
struct Sums {
  int risk;
  int corner;
  int touch;
  bool operator==(const Sums&) const = default;
};

void PrintTo(const Sums& s, std::ostream* os) {
  *os << "risk " << s.risk << " corner " << s.corner << " touch " << s.touch;
}

// The look starts at `from`, whose tens digit is the row and units digit the column: 41 with dy -1
// goes up to 31. `adds` is the increase in each counter, not its final value.
struct LookCase {
  const char* name;
  Rows rows;
  Side side;
  int from;
  int dx;
  int dy;
  Sums adds;
};

class OneLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(OneLook, AddsWhatItFindsAndChangesNothingElse) {
  const LookCase& c = GetParam();
  Game game;
  PlaceRows(game.board, c.rows);
  Module1& m = game.m;
  m.intTurn = static_cast<std::int16_t>(c.side);
  // None of the cases starts on 55, which keeps intPos apart from the start held in intX and intY.
  m.intPos = 55;
  m.intX = static_cast<std::int16_t>(c.from % 10);
  m.intY = static_cast<std::int16_t>(c.from / 10);
  m.intDX = static_cast<std::int16_t>(c.dx);
  m.intDY = static_cast<std::int16_t>(c.dy);
  // The look adds to what the counters hold; only the caller clears them.
  m.intEdgeRisk = 10;
  m.intEdgeCorner = 20;
  m.intEdgeTouch = 30;
  m.com.EdgeLook();
  // Taking the starting values off again exposes a look that assigns: a touch set to 1 instead of
  // raised to 31 would give -29.
  EXPECT_EQ((Sums{m.intEdgeRisk - 10, m.intEdgeCorner - 20, m.intEdgeTouch - 30}), c.adds);
  EXPECT_EQ(ReadRows(game.board), c.rows);
  EXPECT_EQ(m.intX, c.from % 10);
  EXPECT_EQ(m.intY, c.from / 10);
  EXPECT_EQ(m.intDX, c.dx);
  EXPECT_EQ(m.intDY, c.dy);
  EXPECT_EQ(m.intPos, 55);
}

// Column 1 holds O on 21 and 31, between the empty corner 11 and the start square 41.
const Rows kColumnRun = {"........", "O.......", "O.......", "........",
                         "........", "........", "........", "........"};

// In OverOpposingToOwnBlackCorner the look goes left from 13 over the O on 12 and ends on the X on
// 11: touch 1 for the run, risk 2 for an own stone on a corner, corner 3 because black holds it.
// The corner figure follows the stone's colour, not the side to move, so a white corner gives 4 in
// either case.
INSTANTIATE_TEST_SUITE_P(
    EdgeLook, OneLook,
    ::testing::Values(
        LookCase{"EmptyCornerNext", Row1("........"), kBlack, 17, 1, 0, {0, 1, 0}},
        LookCase{"OpposingBlackCornerNext", Row1(".......X"), kWhite, 17, 1, 0, {1, 3, 1}},
        LookCase{"OpposingWhiteCornerNext", Row1(".......O"), kBlack, 17, 1, 0, {1, 4, 1}},
        LookCase{"OverOpposingToOwnBlackCorner", Row1("XO......"), kBlack, 13, -1, 0, {2, 3, 1}},
        LookCase{"OverOpposingToOwnWhiteCorner", Row1("OX......"), kWhite, 13, -1, 0, {2, 4, 1}},
        LookCase{"OpposingRunToAnEmptySquare", Row1("....OO.."), kBlack, 14, 1, 0, {1, 0, 1}},
        LookCase{"LastStoneOwn", Row1("...OOX.."), kBlack, 13, 1, 0, {0, 0, 1}},
        LookCase{"LastStoneOpposing", Row1("...OXO.."), kBlack, 13, 1, 0, {1, 0, 1}},
        LookCase{"OwnStoneNext", Row1("...X...."), kBlack, 13, 1, 0, {0, 0, 0}},
        LookCase{"OwnBlackCornerNext", Row1("X......."), kBlack, 12, -1, 0, {0, 3, 0}},
        LookCase{"OwnWhiteCornerNext", Row1("O......."), kWhite, 12, -1, 0, {0, 4, 0}},
        LookCase{"EmptyCornerBeside", Row1("........"), kBlack, 12, -1, 0, {0, 1, 0}},
        LookCase{"RunToTheEndOnAnOpposingCorner", Row1("OOO....."), kBlack, 14, -1, 0, {1, 4, 1}},
        LookCase{"RunToTheEndOnAnOwnCorner", Row1("XOO....."), kBlack, 14, -1, 0, {2, 3, 1}},
        LookCase{"UpAColumnToAnEmptyCorner", kColumnRun, kBlack, 41, 0, -1, {1, 1, 1}},
        LookCase{
            "XSquareTowardsAnOpposingCorner", Row1("O......."), kBlack, 22, -1, -1, {1, 4, 1}}),
    [](const auto& info) { return info.param.name; });

struct PairCase {
  const char* name;
  Rows rows;
  int candidate;
  Sums sums;
};

class BothWays : public ::testing::TestWithParam<PairCase> {};

TEST_P(BothWays, LooksAlongTheEdgeTheCandidateLiesOn) {
  const PairCase& c = GetParam();
  Game game;
  PlaceRows(game.board, c.rows);
  Module1& m = game.m;
  m.intTurn = Code(kBlack);
  m.intPos = static_cast<std::int16_t>(c.candidate);
  m.intEdgeRisk = 0;
  m.intEdgeCorner = 0;
  m.intEdgeTouch = 0;
  m.com.LookBothWaysAlongEdge();
  EXPECT_EQ((Sums{m.intEdgeRisk, m.intEdgeCorner, m.intEdgeTouch}), c.sums);
  // The test sets only intPos, so the call has to derive these itself, column 1 and row 4 for 41,
  // and leave them on the candidate after both looks.
  EXPECT_EQ(m.intX, c.candidate % 10);
  EXPECT_EQ(m.intY, c.candidate / 10);
}

// The sums of the two looks are added together. From 14 in RowSquareBothRunsOpen, the run 13, 12
// ends before the empty corner 11 and the run 15, 16, 17 before the empty corner 18; each way adds
// 1 to every counter.
INSTANTIATE_TEST_SUITE_P(
    EdgeLook, BothWays,
    ::testing::Values(
        PairCase{"RowSquareBothRunsOpen", Row1(".OO.OOO."), 14, {2, 2, 2}},
        // Sideways from 41 there is nothing; up and down each meet an open opposing run.
        PairCase{"ColumnSquareLooksUpAndDown",
                 {"........", "........", "O.......", ".OX.....", "O.......", "........",
                  "........", "........"},
                 41,
                 {2, 0, 2}},
        PairCase{"OneRunOpenTheOtherSideEmpty", Row1("..O....."), 14, {1, 0, 1}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace karu::test
