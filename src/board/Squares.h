// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "board/Side.h"

namespace karu {

// Colours are 0xBBGGRR, blue in the high byte.
using Colour = std::uint32_t;
inline constexpr Colour kBlackColour = 0x000000;
inline constexpr Colour kWhiteColour = 0xFFFFFF;
inline constexpr Colour kPromptColour = 0x80C0FF;

// A square is row * 10 + column, rows and columns 1..8.
constexpr bool IsSquare(int n) { return n >= 11 && n <= 88 && n % 10 >= 1 && n % 10 <= 8; }
inline constexpr std::array<std::int16_t, 4> kCorners = {11, 18, 81, 88};
constexpr bool IsCorner(int n) {
  for (const std::int16_t corner : kCorners) {
    if (n == corner) return true;
  }
  return false;
}
constexpr bool OnBoard(int column, int row) {
  return column >= 1 && column <= 8 && row >= 1 && row <= 8;
}

constexpr Colour SideColour(Side side) { return side == kBlack ? kBlackColour : kWhiteColour; }
// A stone is black in the black text colour and white in any other.
constexpr Side SideOfColour(Colour colour) { return colour == kBlackColour ? kBlack : kWhite; }

// The four stones a game opens with, black on the falling diagonal of the centre.
struct OpeningStone {
  std::int16_t square;
  Side side;
};
inline constexpr std::array<OpeningStone, 4> kOpening = {
    {{44, kBlack}, {45, kWhite}, {54, kWhite}, {55, kBlack}}};

struct Direction {
  std::int16_t dx;
  std::int16_t dy;
};

// The one order in which the eight directions are always visited: up, right, down, left,
// up-right, down-right, down-left, up-left.
inline constexpr std::array<Direction, 8> kDirections = {
    {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

// All 64 squares, row by row from row 1, within a row from column 1.
inline constexpr std::array<std::int16_t, 64> kAllSquares = [] {
  std::array<std::int16_t, 64> squares{};
  int i = 0;
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column)
      squares[i++] = static_cast<std::int16_t>(row * 10 + column);
  }
  return squares;
}();

}  // namespace karu
