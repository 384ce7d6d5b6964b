// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Position.h"

#include <algorithm>
#include <stdexcept>

#include "board/Rules.h"

namespace karu {

namespace {
// Turns a position into text and back, and moves it to and from the live board. Parse and Rows
// visit the squares in the same row-by-row order and share one set of characters, so text from
// Text parses back to an equal position. SetUpTurn puts a position on the rules' board, then
// leaves the counts and the scan to ChangeTurn.
char SquareChar(Stone stone) {
  switch (stone) {
    case Stone::kBlack:
      return 'X';
    case Stone::kWhite:
      return 'O';
    case Stone::kEmpty:
      break;
  }
  return '.';
}
}  // namespace

Position Position::Opening() {
  Position position;
  for (const OpeningStone& stone : kOpening) position.Set(stone.square, StoneOf(stone.side));
  return position;
}

Position Position::Of(const LiveBoard& board) {
  Position position;
  for (int n : kAllSquares) position.Set(n, board.Read(n));
  return position;
}

std::optional<Position> Position::Parse(std::string_view text, std::string& error) {
  Position position;
  std::size_t square = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/') continue;
    // Tested before the index is used, so a 65th square character is refused, not read past the
    // table.
    if (square == kAllSquares.size()) {
      error = "more than 64 squares";
      return std::nullopt;
    }
    // The ninth square character has index 8 and lands on square 21.
    const int n = kAllSquares[square++];
    switch (c) {
      case '.':
        break;
      case 'X':
        position.Set(n, Stone::kBlack);
        break;
      case 'O':
        position.Set(n, Stone::kWhite);
        break;
      default:
        error =
            "square " + std::to_string(n) + " is '" + std::string(1, c) + "', not '.', 'X' or 'O'";
        return std::nullopt;
    }
  }
  if (square != kAllSquares.size()) {
    error = "expected 64 squares, found " + std::to_string(square);
    return std::nullopt;
  }
  return position;
}

Position Position::FromText(std::string_view text) {
  std::string error;
  std::optional<Position> position = Parse(text, error);
  if (!position) throw std::invalid_argument("not a position: " + error);
  return *position;
}

int Position::Count(Stone stone) const {
  return static_cast<int>(std::count_if(kAllSquares.begin(), kAllSquares.end(),
                                        [&](int n) { return squares_[n] == stone; }));
}

std::string Position::Rows(std::string_view separator) const {
  std::string rows;
  for (int row = 1; row <= 8; ++row) {
    if (row > 1) rows += separator;
    for (int column = 1; column <= 8; ++column) rows += SquareChar(squares_[row * 10 + column]);
  }
  return rows;
}

std::string Position::Text() const { return Rows("\n") + "\n"; }

void Position::PlaceOn(LiveBoard& board) const {
  for (int n : kAllSquares) {
    if (squares_[n] == Stone::kEmpty) {
      // Clearing matters too: a stone left from before would be counted and scanned.
      board.Empty(n);
    } else {
      board.SetStone(n, SideOf(squares_[n]));
    }
  }
}

void SetUpTurn(Rules& rules, const Position& position, Side side) {
  position.PlaceOn(rules.Board());
  GameState& state = rules.State();
  state.blnTrial = false;
  // ChangeTurn only adds to intPass, so a leftover 1 would make one pass end the game.
  state.intPass = 0;
  // ChangeTurn flips the turn before it scans: for black, 2 goes in and becomes 1.
  state.intTurn = Code(Opponent(side));
  rules.ChangeTurn();
}

}  // namespace karu
