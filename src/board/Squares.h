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
constexpr bool IsCorner(int n) { return n == 11 || n == 18 || n == 81 || n == 88; }
constexpr bool OnBoard(int column, int row) {
  return column >= 1 && column <= 8 && row >= 1 && row <= 8;
}

constexpr Colour SideColour(int side) { return side == kBlack ? kBlackColour : kWhiteColour; }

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
