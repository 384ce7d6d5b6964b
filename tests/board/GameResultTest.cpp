// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "board/Texts.h"
#include "support/Game.h"

namespace karu::test {
namespace {

// Gives JudgeGame two stone counts and a pass count, then checks the message and background it
// leaves. The squares themselves stay as a new Game has them, so the cases differ only in the
// written counts and passes.
struct ResultCase {
  const char* name;
  int black;
  int white;
  int pass;
  const char* message;
  Colour background;
};

class Results : public ::testing::TestWithParam<ResultCase> {};

TEST_P(Results, ShowTheWinnerOrLeaveTheMessage) {
  const ResultCase& c = GetParam();
  Game game;
  // Put up first so that the case in progress can show it is left alone: that case expects this
  // same text and colour.
  game.board.ShowMessage(text::kWhiteTurn, kWhiteColour);
  game.board.WriteCount(kBlack, c.black);
  game.board.WriteCount(kWhite, c.white);
  game.m.intPass = static_cast<std::int16_t>(c.pass);
  game.m.rules.JudgeGame();
  EXPECT_EQ(game.board.MessageText(), c.message);
  EXPECT_EQ(game.board.MessageBackground(), c.background);
}

// The game ends at 64 stones or at two passes: 40 and 24 end it with pass 0, while 20 and 15 end
// it with pass 2 but not with pass 1.
INSTANTIATE_TEST_SUITE_P(
    GameResult, Results,
    ::testing::Values(
        ResultCase{"FullBoardBlackWins", 33, 31, 2, text::kBlackWins, kBlackColour},
        ResultCase{"FullBoardWhiteWins", 31, 33, 2, text::kWhiteWins, kWhiteColour},
        ResultCase{"FullBoardDraw", 32, 32, 2, text::kDraw, kPromptColour},
        ResultCase{"FullBoardWithoutPassIsOverToo", 40, 24, 0, text::kBlackWins, kBlackColour},
        ResultCase{"DoublePassOnAnOpenBoard", 20, 15, 2, text::kBlackWins, kBlackColour},
        ResultCase{"GameInProgress", 20, 15, 1, text::kWhiteTurn, kWhiteColour},
        ResultCase{"NoWhiteStoneLeft", 13, 0, 2, text::kBlackPerfect, kBlackColour},
        ResultCase{"NoBlackStoneLeft", 0, 9, 2, text::kWhitePerfect, kWhiteColour}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karu::test
