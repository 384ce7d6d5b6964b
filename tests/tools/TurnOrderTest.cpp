// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game against the computer where black seemed to place 12 and 81 in a row, with white's 82
// between them or before them, while every square was clicked during the pauses. Played again
// from the position before, through the flow, with the same flood: the moves alternate.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/Position.h"
#include "support/Fakes.h"
#include "ui/Form1.h"

namespace karu::lab::test {
namespace {

using karu::test::FakeClock;

// Squares 11 to 88, row by row.
const char* const kBefore = "O.OOOXXXOOOOOOOXOOOOOXXXOOOOOXXXX.XOOOXX.OXOOOXXO.X.XXO...X.XX.O";
const char* const kAfter = "OXXXXXXXOOXOOOOXOOOXOXXXOOOOXXXXX.XOOXXX.OXOOOXXO.O.XXO.XXX.XX.O";

// Every stone placed, with the side whose turn it was.
class WatchedForm : public Form1 {
 public:
  using Form1::Form1;
  void LblMasuClick(std::int16_t n) override {
    // Listed when the click comes: the computer's answer runs inside the person's handler.
    const bool empty = !Board().HasStone(n);
    const auto at = static_cast<std::ptrdiff_t>(placed.size());
    placed.emplace_back(Module().intTurn, n);
    Form1::LblMasuClick(n);
    if (!empty || !Board().HasStone(n)) placed.erase(placed.begin() + at);
  }
  std::vector<std::pair<int, int>> placed;
};

// Clicks every square during every pause that processes events.
class FloodPump : public EventPump {
 public:
  void ProcessEvents(std::int64_t /*waitMs*/) override {
    if (form == nullptr) return;
    for (int n : kAllSquares) form->UserClickSquare(static_cast<std::int16_t>(n));
    ++floods;
  }
  void Sleep(std::int64_t /*ms*/) override {}
  Form1* form = nullptr;
  int floods = 0;
};

struct FloodedGame {
  // The computer plays black at level list index `level`; 2, level 3, is the default.
  explicit FloodedGame(int level = 2) {
    form.Load();
    form.UserSelectCboCPU(level);
    form.UserClickStart();
    pump.form = &form;
    // No item square on the board: none of these moves fires an effect.
    form.Module().intItem = {};
  }
  SeededRandom random{1};
  FakeClock clock;
  FloodPump pump;
  LiveBoard board;
  WatchedForm form{board, random, clock, pump};
};

TEST(LabTurnOrder, TheComputersTwelveThePersonsEightyTwoAndTheComputersEightyOneAlternate) {
  FloodedGame game;
  Module1& m = game.form.Module();
  SetUpTurn(m.rules, Position::FromText(kBefore), kBlack);
  game.form.placed.clear();
  // The computer's turn, as the person's move hands it over.
  m.com.ComputerTurn();
  game.form.UserClickSquare(82);
  EXPECT_GT(game.pump.floods, 0);
  // 12 captures 13-15 and the diagonal 23-34-45-56 by the rules alone; white then had seven
  // legal squares, so nothing passed, and the flood during the pauses played no stone.
  const std::vector<std::pair<int, int>> expected = {
      {Code(kBlack), 12}, {Code(kWhite), 82}, {Code(kBlack), 81}};
  EXPECT_EQ(game.form.placed, expected);
  EXPECT_EQ(Position::Of(game.board).Rows(""), kAfter);
  EXPECT_EQ(m.intTurn, Code(kWhite));
  EXPECT_EQ(m.intPass, 0);
}

TEST(LabTurnOrder, AfterTheEightyTwoFirstEveryLevelAnswersEightyOneAndGivesTheTurnBack) {
  for (int level = 0; level < 5; ++level) {
    FloodedGame game(level);
    Module1& m = game.form.Module();
    Position afterWhite = Position::FromText(kBefore);
    afterWhite.Set(82, Stone::kWhite);
    afterWhite.Set(73, Stone::kWhite);
    SetUpTurn(m.rules, afterWhite, kBlack);
    game.form.placed.clear();
    m.com.ComputerTurn();
    const std::vector<std::pair<int, int>> expected = {{Code(kBlack), 81}};
    EXPECT_EQ(game.form.placed, expected) << "level " << level + 1;
    EXPECT_EQ(m.intTurn, Code(kWhite)) << "level " << level + 1;
  }
}

}  // namespace
}  // namespace karu::lab::test
