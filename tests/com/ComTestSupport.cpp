// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>

#include "com/Levels.h"

namespace karu::test {

// Helpers that put a game into a known state for the computer-move tests. SetUpTurn has to return
// true before a level is worth running; RunComLevel then makes the choice, and the test reads it
// from the module's fields. Lists are indexed by move class, and a class that isn't named stays an
// empty string.
Lists MakeLists(std::initializer_list<std::pair<int, const char*>> lists) {
  Lists all{};
  for (const auto& [moveClass, text] : lists) all[moveClass] = text;
  return all;
}

bool ListHolds(const std::string& list, int square) {
  // Entries are two digits wide with no separator, so stepping by two keeps "1213" from matching
  // 21.
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    if (std::stoi(list.substr(i, 2)) == square) return true;
  }
  return false;
}

Rows Row1(const std::string& row) {
  Rows rows;
  rows.fill("........");
  rows[0] = row;
  return rows;
}

bool SetUpTurn(Game& game, const Rows& rows, Side side) {
  // Qualified because the function of the same name in this namespace hides the one in karu.
  karu::SetUpTurn(game.m.rules, ToPosition(rows), static_cast<Side>(side));
  return game.m.intTurn == Code(side) && game.m.intPass == 0;
}

void RunComLevel(Module1& m, int level) {
  ASSERT_TRUE(IsLevel(level)) << "level " << level;
  (m.com.*kLevels[static_cast<std::size_t>(level - 1)].choose)();
}

std::vector<double> DrawsStartingWith(double first) {
  std::vector<double> draws(64, 0.0);
  draws[0] = first;
  return draws;
}

std::vector<FixturePosition> ReadMidgamePositions() {
  std::ifstream in(KARU_FIXTURES_DIR "/midgame.txt");
  std::vector<FixturePosition> positions;
  std::string squares;
  int side = 0;
  // Each record is one word of 64 squares, row 1 first, then the side's number; reading stops at
  // the first pair that fails to parse.
  while (in >> squares >> side) {
    FixturePosition p;
    for (int row = 0; row < 8; ++row) p.rows[row] = squares.substr(8 * row, 8);
    p.side = AsSide(side);
    positions.push_back(p);
  }
  EXPECT_GE(positions.size(), 20u) << "the midgame fixture is missing or short";
  return positions;
}

}  // namespace karu::test
