// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace karu {

// A side of the game: a type of its own, never a count or a square. The game state keeps a side
// as a number, in intTurn and on the trial board: Code gives that number, AsSide reads it back.
enum class Side : std::int16_t { kBlack = 1, kWhite = 2 };
inline constexpr Side kBlack = Side::kBlack;
inline constexpr Side kWhite = Side::kWhite;

// What a square holds: no stone, or a stone of a side, by the same numbers.
enum class Stone : std::uint8_t { kEmpty = 0, kBlack = 1, kWhite = 2 };

// The number the game state keeps for a side.
constexpr std::int16_t Code(Side side) { return static_cast<std::int16_t>(side); }
// The procedures that act for intTurn play white for any turn but black's.
constexpr Side AsSide(int code) { return code == Code(kBlack) ? kBlack : kWhite; }
// A side made from a number by a cast, not by AsSide, may be neither.
constexpr bool IsSide(Side side) { return side == kBlack || side == kWhite; }
constexpr Side Opponent(Side side) { return side == kBlack ? kWhite : kBlack; }
constexpr Stone StoneOf(Side side) { return side == kBlack ? Stone::kBlack : Stone::kWhite; }
// The side of a stone; white for any stone but a black one.
constexpr Side SideOf(Stone stone) { return stone == Stone::kBlack ? kBlack : kWhite; }
// kEmpty for a number that names no side.
constexpr Stone StoneOrEmpty(int code) {
  return code == Code(kBlack) || code == Code(kWhite) ? static_cast<Stone>(code) : Stone::kEmpty;
}

}  // namespace karu
