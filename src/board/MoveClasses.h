// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "board/Squares.h"

namespace karu {

// The move classes by which the turn change files the candidate squares and the levels rank
// them. On the edge, an A-square is two from a corner, a B-square in the middle and a C-square
// beside a corner; the X-squares touch a corner diagonally; the centre block is the middle 4 × 4.
enum class MoveClass : std::int8_t {
  kNoClass = 0,
  kCorner = 1,
  kEdgeA = 2,
  kEdgeB = 3,
  kCentreCorner = 4,
  kCentreSide = 5,
  kEdgeC = 6,
  kSecondRing = 7,
  kXSquare = 8,
};
inline constexpr int kMoveClassCount = 8;

// The class's place in the candidate lists (strCand), and the class after it in number order.
constexpr std::size_t Index(MoveClass moveClass) { return static_cast<std::size_t>(moveClass); }
constexpr MoveClass Next(MoveClass moveClass) {
  return static_cast<MoveClass>(static_cast<int>(moveClass) + 1);
}

// Move class of every square number 0..99; kNoClass for the centre squares, which always hold a
// stone, and for numbers that name no square.
inline constexpr std::array<MoveClass, 100> kMoveClass = [] {
  using enum MoveClass;
  std::array<MoveClass, 100> classes{};
  auto put = [&classes](MoveClass moveClass, std::initializer_list<int> squares) {
    for (int n : squares) classes[static_cast<std::size_t>(n)] = moveClass;
  };
  for (const std::int16_t corner : kCorners) classes[static_cast<std::size_t>(corner)] = kCorner;
  put(kEdgeA, {13, 16, 31, 38, 61, 68, 83, 86});
  put(kEdgeB, {14, 15, 41, 48, 51, 58, 84, 85});
  put(kCentreCorner, {33, 36, 63, 66});
  put(kCentreSide, {34, 35, 43, 46, 53, 56, 64, 65});
  put(kEdgeC, {12, 17, 21, 28, 71, 78, 82, 87});
  put(kSecondRing, {23, 24, 25, 26, 32, 37, 42, 47, 52, 57, 62, 67, 73, 74, 75, 76});
  put(kXSquare, {22, 27, 72, 77});
  return classes;
}();

constexpr MoveClass MoveClassOf(int n) {
  return n >= 0 && n < 100 ? kMoveClass[static_cast<std::size_t>(n)] : MoveClass::kNoClass;
}

// A candidate list holds its squares as two digits each, row then column: well formed, it has an
// even length and every pair names a square (asserted where NDEBUG is not defined).
constexpr std::int16_t CandidateSquare(std::string_view list, std::size_t index) {
  assert(2 * index + 1 < list.size());
  const auto n =
      static_cast<std::int16_t>((list[2 * index] - '0') * 10 + (list[2 * index + 1] - '0'));
  assert(IsSquare(n));
  return n;
}
constexpr std::size_t CandidateCount(std::string_view list) {
  assert(list.size() % 2 == 0);
  return list.size() / 2;
}

// The edge squares but the corners: the classes whose candidates the levels look along the edge.
constexpr bool IsEdgeClass(MoveClass moveClass) {
  return moveClass == MoveClass::kEdgeA || moveClass == MoveClass::kEdgeB ||
         moveClass == MoveClass::kEdgeC;
}

// Where an item square may hide, as the window's zone colours show it: the second ring without
// the X-squares (middle green) and the edge without the corners (light green). Everything else,
// corners, X-squares and the centre block, is the dark zone.
enum class Zone { kDark, kRing, kEdge };
constexpr Zone ZoneOf(int n) {
  const MoveClass moveClass = MoveClassOf(n);
  if (moveClass == MoveClass::kSecondRing) return Zone::kRing;
  if (IsEdgeClass(moveClass)) return Zone::kEdge;
  return Zone::kDark;
}

}  // namespace karu
