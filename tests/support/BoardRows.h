// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "board/LiveBoard.h"
#include "board/Position.h"

namespace karu::test {

// A position as 8 rows of 8 characters, row 1 first: '.' empty, 'X' black, 'O' white.
using Rows = std::array<std::string, 8>;

// The position a game starts from, the one black's 35 makes of it, and that with every stone
// turned, as the reverse item leaves it.
inline const Rows kOpening = {"........", "........", "........", "...XO...",
                              "...OX...", "........", "........", "........"};
inline const Rows kAfter35 = {"........", "........", "....X...", "...XX...",
                              "...OX...", "........", "........", "........"};
inline const Rows kAfter35Reversed = {"........", "........", "....O...", "...OO...",
                                      "...XO...", "........", "........", "........"};

// Throws std::invalid_argument for a row that is not 8 squares of '.', 'X' or 'O'.
Position ToPosition(const Rows& rows);

// Puts the rows on the board: stones set, every other square emptied. Counts are left alone.
void PlaceRows(LiveBoard& board, const Rows& rows);
// The board as rows, the same notation.
Rows ReadRows(const LiveBoard& board);
// Both counts set to the stones on the board.
void WriteCountsFromBoard(LiveBoard& board);

}  // namespace karu::test
