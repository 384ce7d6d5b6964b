// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>

#include "support/BoardRows.h"
#include "support/Game.h"

namespace karu::test {
namespace {

// Checks how squares are filed by class into the strings of strCand, first by calling AddCandidate
// directly and then through a turn change. A filed square is appended as two digits, so a string
// keeps the order of the calls.
TEST(Candidates, AddCandidateFilesSquaresByClassAndIgnoresTheRest) {
  Game game;
  for (int n : {44, 55, 19, 90, 0, 13, 86, 22}) {
    game.m.intPos = static_cast<std::int16_t>(n);
    game.m.rules.AddCandidate();
  }
  EXPECT_EQ(game.m.strCand[2], "1386");
  EXPECT_EQ(game.m.strCand[8], "22");
  for (int k : {0, 1, 3, 4, 5, 6, 7}) EXPECT_EQ(game.m.strCand[k], "") << k;
}

TEST(Candidates, EverySquareButTheCentreHasOneClass) {
  Game game;
  std::map<int, int> perClass;
  for (std::int16_t n : kAllSquares) {
    // Emptied for each square, so that the count below covers this square alone.
    game.m.strCand = {};
    game.m.intPos = n;
    game.m.rules.AddCandidate();
    int filed = 0;
    for (int k = 1; k <= 8; ++k) {
      if (!game.m.strCand[k].empty()) {
        ++filed;
        ++perClass[k];
      }
    }
    EXPECT_EQ(filed, (n == 44 || n == 45 || n == 54 || n == 55) ? 0 : 1) << n;
  }
  // The sizes add up to 60: the 64 squares less the four of the centre.
  EXPECT_EQ(perClass,
            (std::map<int, int>{{1, 4}, {2, 8}, {3, 8}, {4, 4}, {5, 8}, {6, 8}, {7, 16}, {8, 4}}));
}

TEST(Candidates, CornersOnlyLeaveOneList) {
  Game game;
  // Black closes 12 from 11 against 13, and 87 from 88 against 86.
  PlaceRows(game.board, {".OX.....", "........", "........", "........", "........", "........",
                         "........", ".....XO."});
  game.m.intTurn = Code(kWhite);
  game.m.intPass = 0;
  game.m.rules.ChangeTurn();
  EXPECT_EQ(game.m.intTurn, Code(kBlack));
  std::array<std::string, 9> expected{};
  expected[1] = "1188";
  EXPECT_EQ(game.m.strCand, expected);
}

}  // namespace
}  // namespace karu::test
