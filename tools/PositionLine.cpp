// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PositionLine.h"

#include "Excerpt.h"

namespace karu::lab {

std::optional<PositionLine> ParsePositionLine(std::string_view line, std::string& error) {
  if (line.size() != 66 || line[64] != ' ') {
    error = "expected 64 squares, a space and the side to move (" + std::to_string(line.size()) +
            " characters)";
    return std::nullopt;
  }
  // Every one of the 64 characters is a square: none is skipped as a separator.
  const std::size_t bad = line.substr(0, 64).find_first_not_of(".XO");
  if (bad != std::string_view::npos) {
    error = "square " + std::to_string(kAllSquares[bad]) + " is " +
            Quoted(line.substr(bad, 1), '\'') + ", not '.', 'X' or 'O'";
    return std::nullopt;
  }
  std::optional<Position> position = Position::Parse(line.substr(0, 64), error);
  if (!position) return std::nullopt;
  if (line[65] != '1' && line[65] != '2') {
    error = "the side to move is " + Quoted(line.substr(65, 1), '\'') + ", not 1 or 2";
    return std::nullopt;
  }
  // The centre squares hold stones from the first move to the last; a position without them is
  // none the game can reach, and the candidate lists have no place for those squares.
  for (int n : {44, 45, 54, 55}) {
    if ((*position)[n] == Stone::kEmpty) {
      error = "centre square " + std::to_string(n) + " is empty";
      return std::nullopt;
    }
  }
  return PositionLine{*position, static_cast<Side>(line[65] - '0')};
}

}  // namespace karu::lab
