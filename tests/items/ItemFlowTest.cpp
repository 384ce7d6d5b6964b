// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "board/Texts.h"
#include "items/ItemKinds.h"
#include "support/BoardRows.h"
#include "support/Game.h"

namespace karu::test {
namespace {

// HideItems' draws: items 73, 84 and 61, none of which the tests below play unless they say so.
const std::vector<double> kHideDraws = {0.0, 0.0, 0.5};

std::vector<double> HideThen(std::initializer_list<double> more) {
  std::vector<double> draws = kHideDraws;
  draws.insert(draws.end(), more);
  return draws;
}

// Every reading of the clock passes a whole pause: each 50 ms pause processes events once, each
// blocking one sleeps exactly its length.
constexpr std::int64_t kPauseStep = 1000;

// A two-player game started with the given kinds for item squares 1..3.
void StartTwoPlayer(Game& game, std::array<int, 3> kinds) {
  game.clock.step_ = kPauseStep;
  for (int item = 1; item <= 3; ++item) game.form.UserSelectCboItem(item, kinds[item - 1]);
  game.StartTwoPlayer();
}

// "なし" on any of the three item squares, and a square that is no item square, act alike:
// no message, no pause, no change, only the re-seed; the turn change follows at once.
TEST(ItemFlow, NoneAndPlainSquaresFireNothing) {
  for (int item = 0; item <= 3; ++item) {
    Game game(kHideDraws);
    std::array<int, 3> kinds = {items::kReverse, items::kReverse, items::kReverse};
    if (item > 0) kinds[item - 1] = items::kNone;
    StartTwoPlayer(game, kinds);
    game.m.intItem = {0, 23, 12, 84};
    if (item > 0) game.m.intItem[item] = 35;

    game.form.UserClickSquare(35);

    EXPECT_EQ(ReadRows(game.board), kAfter35) << item;
    EXPECT_EQ(game.board.MessageText(), text::kWhiteTurn) << item;
    EXPECT_EQ(game.pump.processed, 0) << item;
    EXPECT_EQ(game.pump.slept, 0) << item;
    EXPECT_EQ(game.scripted.Reseeds(), 3) << item;
  }
}

// The corner lands on an empty corner without a capture; the counts of the turn change include
// it, and the turn message replaces the item's.
TEST(ItemFlow, CountsAfterTheTurnChangeIncludeTheEffect) {
  Game game(HideThen({0.0}));
  StartTwoPlayer(game, {items::kCorner, items::kSquare, items::kMulti});
  game.m.intItem[1] = 35;

  game.form.UserClickSquare(35);

  Rows expected = kAfter35;
  expected[0] = "X.......";
  EXPECT_EQ(ReadRows(game.board), expected);
  EXPECT_EQ(game.board.CountText(kBlack), "5");
  EXPECT_EQ(game.board.CountText(kWhite), "1");
  EXPECT_EQ(game.board.MessageText(), text::kWhiteTurn);
  EXPECT_EQ(game.board.MessageBackground(), kWhiteColour);
  EXPECT_EQ(game.m.intTurn, kWhite);
  EXPECT_EQ(game.pump.slept, 1900);
}

// Black takes white's last stone on a reverse square: every stone turns white, and the result
// replaces the item's message.
TEST(ItemFlow, ReverseAfterTakingTheLastStoneGivesTheOpponentsPerfectWin) {
  Game game(kHideDraws);
  StartTwoPlayer(game, {items::kReverse, items::kSquare, items::kMulti});
  PlaceRows(game.board, {"XO......", "........", "........", "........", "........", "........",
                         "........", "........"});
  WriteCountsFromBoard(game.board);
  game.m.intItem[1] = 13;

  game.form.UserClickSquare(13);

  EXPECT_EQ(ReadRows(game.board)[0], "OOO.....");
  EXPECT_EQ(game.board.CountText(kBlack), "0");
  EXPECT_EQ(game.board.CountText(kWhite), "3");
  EXPECT_EQ(game.board.MessageText(), text::kWhitePerfect);
  EXPECT_EQ(game.board.MessageBackground(), kWhiteColour);
}

// Without the effect white could answer on 35; with 33 turned black it has no move and passes.
TEST(ItemFlow, AnEffectThatLeavesTheNextSideWithoutAMoveLeadsToAPass) {
  Game game(kHideDraws);
  StartTwoPlayer(game, {items::kSquare, items::kSquare, items::kMulti});
  PlaceRows(game.board, {".OXO....", "........", "..OX....", "........", "........", "........",
                         "........", "........"});
  WriteCountsFromBoard(game.board);
  game.m.intItem[1] = 11;

  game.form.UserClickSquare(11);

  EXPECT_EQ(ReadRows(game.board), (Rows{"XXXO....", "........", "..XX....", "........", "........",
                                        "........", "........", "........"}));
  EXPECT_EQ(game.board.MessageText(), text::kWhitePassedBlackTurn);
  EXPECT_EQ(game.m.intTurn, kBlack);
  EXPECT_EQ(game.m.intPass, 1);
}

// The computer (white, level 1) answers 35 with 36, its one square of the first class it
// looks at, which is a reverse square.
TEST(ItemFlow, TheComputersStonesFireItemsToo) {
  Game game(HideThen({0.0}));
  game.clock.step_ = kPauseStep;
  game.form.UserSelectCboItem(1, items::kReverse);
  game.form.UserSelectOptCPU(1);
  game.form.UserSelectCboCPU(0);
  game.form.UserClickStart();
  game.m.intItem[1] = 36;

  game.form.UserClickSquare(35);

  EXPECT_EQ(ReadRows(game.board), (Rows{"........", "........", "....OX..", "...OX...", "...XO...",
                                        "........", "........", "........"}));
  EXPECT_EQ(game.board.CountText(kBlack), "3");
  EXPECT_EQ(game.board.CountText(kWhite), "3");
  EXPECT_EQ(game.board.MessageText(), text::kBlackTurn);
  // The computer's 650 ms and the item's two 950 ms.
  EXPECT_EQ(game.pump.slept, 650 + 1900);
  EXPECT_EQ(game.scripted.Remaining(), 0u);
}

}  // namespace
}  // namespace karu::test
