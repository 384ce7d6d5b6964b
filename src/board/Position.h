// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/LiveBoard.h"
#include "board/Side.h"
#include "board/Squares.h"

namespace karu {

// What the 64 squares hold, apart from any window. Its text reads like the board: eight lines of
// eight characters, row 1 first and column 1 first in a line, '.' empty, 'X' black, 'O' white:
//
//   ........
//   ........
//   ........
//   ...XO...
//   ...OX...
//   ........
//   ........
//   ........
class Position {
 public:
  // Every square empty.
  Position() = default;
  // The four centre stones as a game starts.
  static Position Opening();
  // The squares of the live board as it shows them.
  static Position Of(const LiveBoard& board);

  // The 64 square characters in order; spaces, tabs, newlines and '/' between them are skipped, so
  // eight lines, eight rows joined by '/' and one line of 64 all read alike. Empty, with the
  // reason in error, for any other character or another number of squares.
  static std::optional<Position> Parse(std::string_view text, std::string& error);
  // As Parse, for a position written into code: bad text throws std::invalid_argument.
  static Position FromText(std::string_view text);

  // By square number 11..88.
  Stone operator[](int n) const { return squares_[n]; }
  void Set(int n, Stone stone) { squares_[n] = stone; }
  int Count(Stone stone) const;

  // Eight lines, each ending in a newline.
  std::string Text() const;
  // The eight rows joined by `separator`; none gives the 64 characters in one.
  std::string Rows(std::string_view separator) const;

  // The stones on the live board, every other square emptied; the counts are left alone.
  void PlaceOn(LiveBoard& board) const;

  bool operator==(const Position& other) const = default;

 private:
  std::array<Stone, 100> squares_{};
};

class Rules;

// Sets the position up as the turn change hands it to `side` after the other side's move: the
// stones, both counts recounted, intPass 0, and the scan for `side`. When `side` has no legal
// square it passes as in a game: intTurn is then the other side with intPass 1, or intPass is 2
// when neither side can move.
void SetUpTurn(Rules& rules, const Position& position, Side side);

}  // namespace karu
