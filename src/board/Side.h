// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace karu {

// A side by the number the game state keeps for it in intTurn and on the trial board.
using Side = std::int16_t;
inline constexpr Side kBlack = 1;
inline constexpr Side kWhite = 2;

// What a square holds: no stone, or a stone of a side, by the same numbers.
enum class Stone : std::uint8_t { kEmpty = 0, kBlack = kBlack, kWhite = kWhite };

// The procedures that act for intTurn play white for any turn but black's.
constexpr Side AsSide(int turn) { return turn == kBlack ? kBlack : kWhite; }
constexpr Side Opponent(int side) { return side == kBlack ? kWhite : kBlack; }
constexpr Stone StoneOf(int side) { return side == kBlack ? Stone::kBlack : Stone::kWhite; }
// kEmpty for a number that names no side.
constexpr Stone StoneOrEmpty(int side) {
  return side == kBlack || side == kWhite ? static_cast<Stone>(side) : Stone::kEmpty;
}

}  // namespace karu
