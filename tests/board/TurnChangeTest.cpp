// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "board/Texts.h"
#include "support/BoardRows.h"
#include "support/Game.h"

namespace karu::test {
namespace {

// Checks what ChangeTurn leaves behind when the next side can move, when it must pass and when
// neither side can. The tests set up a board, the side that has just moved and intPass, call
// ChangeTurn, then read the turn, the pass count and the message. Candidate lists are compared as
// nine strings indexed by move class, squares written as digit pairs; classes not given here stay
// empty, so a stray candidate fails the comparison.
std::array<std::string, 9> Lists(std::initializer_list<std::pair<int, const char*>> lists) {
  std::array<std::string, 9> all{};
  for (const auto& [moveClass, text] : lists) all[moveClass] = text;
  return all;
}

// Black's 35 turns 45 against 55, which leaves white only 54. White can then answer 34 over 44, 56
// over 55 and 36 over 45.
TEST(TurnChange, AfterBlackPlaysThirtyFiveWhiteMovesWithThreeSquares) {
  Game game;
  game.m.intTurn = Code(kBlack);
  game.m.intPos = 35;
  game.m.intHits = 0;
  game.m.blnCheckOnly = false;
  game.m.rules.ScanDirections();
  // Cleared after a move so that ChangeTurn counts only the passes that follow: none here, 1 or 2
  // in the cases below.
  game.m.intPass = 0;
  game.m.rules.ChangeTurn();
  EXPECT_EQ(game.board.CountText(kBlack), "4");
  EXPECT_EQ(game.board.CountText(kWhite), "1");
  EXPECT_EQ(game.m.intTurn, Code(kWhite));
  EXPECT_EQ(game.m.strCand, Lists({{5, "3456"}, {4, "36"}}));
  EXPECT_EQ(game.board.MessageText(), text::kWhiteTurn);
  EXPECT_EQ(game.board.MessageBackground(), kWhiteColour);
  // The search for candidates uses intPos and blnCheckOnly itself and leaves them at 88 and true,
  // so the next move must set both before it scans.
  EXPECT_EQ(game.m.intPos, 88);
  EXPECT_TRUE(game.m.blnCheckOnly);
  EXPECT_EQ(game.m.intPass, 0);
}

struct PassCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique in the suite.
  const char* name;
  Rows rows;
  Side mover;  // the side that has just moved
  const char* message;
  Colour background;
  int turnAfter;
  int passAfter;
  std::array<std::string, 9> lists;
};

class Passes : public ::testing::TestWithParam<PassCase> {};

TEST_P(Passes, GiveTheMoveBackOrEndTheGameSilently) {
  const PassCase& c = GetParam();
  Game game;
  PlaceRows(game.board, c.rows);
  game.board.ShowMessage("before", kPromptColour);
  // Stale lists of the previous side must be gone after the turn change.
  game.m.strCand[7] = "23";
  game.m.intTurn = static_cast<std::int16_t>(c.mover);
  game.m.intPass = 0;
  game.m.rules.ChangeTurn();
  EXPECT_EQ(game.board.MessageText(), c.message);
  EXPECT_EQ(game.board.MessageBackground(), c.background);
  EXPECT_EQ(game.m.intTurn, c.turnAfter);
  EXPECT_EQ(game.m.intPass, c.passAfter);
  EXPECT_EQ(game.m.strCand, c.lists);
}

// With XOO in the top row white has no line to close, while black has 14 over 13 and 12 to 11. In
// the third case the empty fourth column has only black to its left and only white to its right,
// so a stone placed there closes no line for either side.
INSTANTIATE_TEST_SUITE_P(
    TurnChange, Passes,
    ::testing::Values(PassCase{"WhitePassesBlackMovesAgain",
                               {"XOO.....", "........", "........", "........", "........",
                                "........", "........", "........"},
                               kBlack,
                               text::kWhitePassedBlackTurn,
                               kBlackColour,
                               Code(kBlack),
                               1,
                               Lists({{3, "14"}})},
                      PassCase{"BlackPassesWhiteMovesAgain",
                               {"OXX.....", "........", "........", "........", "........",
                                "........", "........", "........"},
                               kWhite,
                               text::kBlackPassedWhiteTurn,
                               kWhiteColour,
                               Code(kWhite),
                               1,
                               Lists({{3, "14"}})},
                      PassCase{"NeitherCanMove",
                               {"XXX.OOOO", "XXX.OOOO", "XXX.OOOO", "XXX.OOOO", "XXX.OOOO",
                                "XXX.OOOO", "XXX.OOOO", "XXX.OOOO"},
                               kBlack,
                               "before",
                               kPromptColour,
                               Code(kBlack),
                               2,
                               Lists({})},
                      PassCase{"StonesOfOneColourOnly",
                               {"........", "........", "...XX...", "...XX...", "........",
                                "........", "........", "........"},
                               kBlack,
                               "before",
                               kPromptColour,
                               Code(kBlack),
                               2,
                               Lists({})}),
    [](const auto& info) { return std::string(info.param.name); });

// No empty square is left, so both sides pass within one call and the turn comes back to black.
// The counts must still read 32 each although the message stays as it was.
TEST(TurnChange, FullBoardEndsWithADoublePassAndNoMessage) {
  Game game;
  PlaceRows(game.board, {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OOOOOOOO", "OOOOOOOO",
                         "OOOOOOOO", "OOOOOOOO"});
  game.board.ShowMessage("before", kPromptColour);
  game.m.intTurn = Code(kBlack);
  game.m.intPass = 0;
  game.m.rules.ChangeTurn();
  EXPECT_EQ(game.m.intPass, 2);
  EXPECT_EQ(game.m.intTurn, Code(kBlack));
  EXPECT_EQ(game.m.intHits, 0);
  EXPECT_EQ(game.board.MessageText(), "before");
  EXPECT_EQ(game.board.CountText(kBlack), "32");
  EXPECT_EQ(game.board.CountText(kWhite), "32");
}

}  // namespace
}  // namespace karu::test
