// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <stdexcept>

#include "board/MoveClasses.h"
#include "board/Position.h"
#include "board/Texts.h"
#include "support/BoardRows.h"
#include "support/Game.h"

namespace karu::test {
namespace {

// Checks how a Position is read from text, written back, put on the live board and handed to the
// side that moves next. Squares are numbered row times ten plus column, so 18 ends the top row and
// 81 starts the bottom one. Three of the tests share the board below, which has the four opening
// stones in the middle and one stone in each corner.
constexpr const char* kCornerGame =
    "X......O\n"
    "........\n"
    "........\n"
    "...XO...\n"
    "...OX...\n"
    "........\n"
    "........\n"
    "O......X\n";

// Text() closes every row with a newline, the eighth included, so the round trip is compared
// character for character.
TEST(Position, TextReadsLikeTheBoardAndBack) {
  const Position position = Position::FromText(kCornerGame);
  EXPECT_EQ(position[11], Stone::kBlack);
  EXPECT_EQ(position[18], Stone::kWhite) << "row 1, column 8";
  EXPECT_EQ(position[81], Stone::kWhite) << "row 8, column 1";
  EXPECT_EQ(position[45], Stone::kWhite);
  EXPECT_EQ(position[12], Stone::kEmpty);
  EXPECT_EQ(position.Count(Stone::kBlack), 4);
  EXPECT_EQ(position.Count(Stone::kWhite), 4);
  EXPECT_EQ(position.Text(), kCornerGame);
  // One line of 64 and rows joined by '/' read as the same position.
  EXPECT_EQ(Position::FromText(position.Rows("")), position);
  EXPECT_EQ(Position::FromText(position.Rows("/")), position);
}

TEST(Position, LiveBoardAndPositionAgree) {
  Game game;
  EXPECT_EQ(Position::Of(game.board), Position::Opening()) << "the window as it opens";
  const Position position = Position::FromText(kCornerGame);
  position.PlaceOn(game.board);
  EXPECT_EQ(Position::Of(game.board), position);
  EXPECT_EQ(game.board.Caption(12), text::kNoStone);
  EXPECT_EQ(game.board.TextColour(18), kWhiteColour);
}

// Parse returns false and fills error, while FromText throws on the same text. The faulty square
// is named by number: twelve dots put the x at index 12, which is row 2, column 5, hence 25. Lower
// case is refused.
TEST(Position, BadTextNamesTheFault) {
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {std::string(63, '.'), "expected 64 squares, found 63"},
      {std::string(65, '.'), "more than 64 squares"},
      {std::string(12, '.') + "x" + std::string(51, '.'), "square 25 is 'x', not '.', 'X' or 'O'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Position::Parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_THROW(Position::FromText(c.text), std::invalid_argument) << c.text;
  }
}

TEST(Position, SetUpTurnHandsTheTurnOverOrPasses) {
  const struct {
    const char* name;
    const char* text;
    Side side;
    Side turn;
    int pass;
  } cases[] = {
      {"black can move", kCornerGame, kBlack, kBlack, 0},
      // White's only stone, 12, has nothing to close a line with.
      {"white must pass",
       "XO......\n........\n........\n...XX...\n...XX...\n........\n........\n........\n", kWhite,
       kBlack, 1},
      {"neither can move",
       "........\n........\n........\n...XX...\n...XX...\n........\n........\n........\n", kWhite,
       kBlack, 2},
  };
  for (const auto& c : cases) {
    Game game;
    // Stale values that SetUpTurn has to replace: the passes expected below are 0, 1 and 2, and
    // blnTrial must come out false.
    game.m.intPass = 5;
    game.m.blnTrial = true;
    SetUpTurn(game.m.rules, Position::FromText(c.text), c.side);
    EXPECT_EQ(game.m.intTurn, Code(c.turn)) << c.name;
    EXPECT_EQ(game.m.intPass, c.pass) << c.name;
    EXPECT_FALSE(game.m.blnTrial) << c.name;
    const Position position = Position::FromText(c.text);
    EXPECT_EQ(game.board.ReadCount(kBlack), position.Count(Stone::kBlack)) << c.name;
    EXPECT_EQ(game.board.ReadCount(kWhite), position.Count(Stone::kWhite)) << c.name;
  }
}

// The 28 border squares less 4 corners give 24 edge squares; the 20 squares one step in, less the
// X-squares 22, 27, 72 and 77, give the ring of 16. Corners, X-squares and the inner sixteen stay
// dark.
TEST(Position, ZonesFollowTheMoveClasses) {
  int ring = 0;
  int edge = 0;
  for (int n : kAllSquares) {
    ring += ZoneOf(n) == Zone::kRing ? 1 : 0;
    edge += ZoneOf(n) == Zone::kEdge ? 1 : 0;
  }
  EXPECT_EQ(ring, 16);
  EXPECT_EQ(edge, 24);
  for (int n : {11, 22, 44, 33, 36}) EXPECT_EQ(ZoneOf(n), Zone::kDark) << n;
  EXPECT_EQ(ZoneOf(23), Zone::kRing);
  EXPECT_EQ(ZoneOf(12), Zone::kEdge) << "a C-square is an edge square";
}

}  // namespace
}  // namespace karu::test
