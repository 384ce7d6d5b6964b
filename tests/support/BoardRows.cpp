// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/BoardRows.h"

#include <stdexcept>

namespace karu::test {

// Converts between the eight-row notation of the tests and board positions. Reading and placing
// both go through Position, while counts are written separately, so a test that needs them to
// match must call WriteCountsFromBoard after placing rows.
Position ToPosition(const Rows& rows) {
  std::string text;
  for (const std::string& row : rows) {
    // A short row would shift every square after it.
    if (row.size() != 8) throw std::invalid_argument("a row of " + std::to_string(row.size()));
    text += row + '\n';
  }
  return Position::FromText(text);
}

void PlaceRows(LiveBoard& board, const Rows& rows) { ToPosition(rows).PlaceOn(board); }

Rows ReadRows(const LiveBoard& board) {
  const std::string text = Position::Of(board).Rows("");
  Rows rows;
  // With no separator the rows run together, so row index 2 starts at character 16.
  for (int row = 0; row < 8; ++row) rows[row] = text.substr(8 * row, 8);
  return rows;
}

void WriteCountsFromBoard(LiveBoard& board) {
  const Position position = Position::Of(board);
  board.WriteCount(kBlack, position.Count(Stone::kBlack));
  board.WriteCount(kWhite, position.Count(Stone::kWhite));
}

}  // namespace karu::test
