// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/BoardRows.h"
#include "support/Game.h"

namespace karu::test {

using Lists = std::array<std::string, 9>;

// Candidate lists by class, the rest empty.
Lists MakeLists(std::initializer_list<std::pair<int, const char*>> lists);

// Whether the list text holds the square as one of its entries.
bool ListHolds(const std::string& list, int square);

// Row 1 as given, the other rows empty.
Rows Row1(const std::string& row);

// The position as the turn change leaves it for `side`: the stones, both counts, intTurn, intPass 0
// and the candidate lists of that side. False when the side has no legal square.
bool SetUpTurn(Game& game, const Rows& rows, Side side);

// Runs ComLevel1..ComLevel5 by number, without the fall-back.
void RunComLevel(Module1& m, int level);

// A first draw and then enough zeros for every further pick of one choice.
std::vector<double> DrawsStartingWith(double first);

struct FixturePosition {
  Rows rows;
  Side side;
};
// The midgame positions of tests/fixtures/midgame.txt.
std::vector<FixturePosition> ReadMidgamePositions();

}  // namespace karu::test
