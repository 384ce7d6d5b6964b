// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceRules.h"

#include <algorithm>
#include <cstdlib>

namespace karu::storm {

namespace {

constexpr int kSteps[8] = {-11, -10, -9, -1, 1, 9, 10, 11};

bool Off(int n) { return n < 11 || n > 88 || n % 10 == 0 || n % 10 == 9; }

// 0 empty, 1 black, 2 white.
int At(const Position& position, int n) { return static_cast<int>(position[n]); }

// Stones of the opponent that a stone of `side` on n would turn along `step`; 0 when the line does
// not close.
int Closes(const Position& position, int side, int n, int step) {
  int run = 0;
  for (int at = n + step; !Off(at); at += step) {
    if (At(position, at) == 0) return 0;
    if (At(position, at) == side) return run;
    ++run;
  }
  return 0;
}

}  // namespace

int CountStones(const Position& position, int side) {
  int count = 0;
  for (int n = 11; n <= 88; ++n) count += !Off(n) && At(position, n) == side ? 1 : 0;
  return count;
}

bool IsLegal(const Position& position, int side, int n) {
  if (Off(n) || At(position, n) != 0 || (side != 1 && side != 2)) return false;
  return std::any_of(std::begin(kSteps), std::end(kSteps),
                     [&](int step) { return Closes(position, side, n, step) > 0; });
}

std::vector<int> LegalSquares(const Position& position, int side) {
  std::vector<int> squares;
  for (int n = 11; n <= 88; ++n) {
    if (IsLegal(position, side, n)) squares.push_back(n);
  }
  return squares;
}

Position Play(const Position& position, int side, int n) {
  Position after = position;
  for (int step : kSteps) {
    const int run = Closes(position, side, n, step);
    for (int i = 1; i <= run; ++i) after.Set(n + i * step, static_cast<Stone>(side));
  }
  after.Set(n, static_cast<Stone>(side));
  return after;
}

int MoveClass(int n) {
  if (Off(n)) return 0;
  const int column = n % 10;
  const int row = n / 10;
  // Distance from the nearest border, 0 on the edge; and from the nearest corner along a line.
  const int ringColumn = std::min(column - 1, 8 - column);
  const int ringRow = std::min(row - 1, 8 - row);
  const int ring = std::min(ringColumn, ringRow);
  const int along = std::max(ringColumn, ringRow);
  if (ring == 0) {
    static constexpr int kEdge[4] = {1, 6, 2, 3};
    return kEdge[along];
  }
  if (ring == 1) return along == 1 ? 8 : 7;
  if (ring == 2) return along == 2 ? 4 : 5;
  return 0;
}

std::array<std::string, 9> CandidateLists(const Position& position, int side) {
  std::array<std::string, 9> lists{};
  for (int n : LegalSquares(position, side)) {
    const int moveClass = MoveClass(n);
    if (moveClass != 0) lists[moveClass] += std::to_string(n);
  }
  return lists;
}

bool OnItemRing(int n) { return MoveClass(n) == 7; }

bool OnItemEdge(int n) {
  const int moveClass = MoveClass(n);
  return moveClass == 2 || moveClass == 3 || moveClass == 6;
}

std::array<bool, 100> ItemArea(int kind, int n) {
  std::array<bool, 100> area{};
  const int column = n % 10;
  const int row = n / 10;
  for (int at = 11; at <= 88; ++at) {
    if (Off(at)) continue;
    const int dc = at % 10 - column;
    const int dr = at / 10 - row;
    switch (kind) {
      case 2:  // The 5 by 5 block around the move, cut off at the border.
        area[at] = std::abs(dc) <= 2 && std::abs(dr) <= 2;
        break;
      case 3:  // The eight rays out of the move, to the border; not the move itself.
        area[at] = (dc != 0 || dr != 0) && (dc == 0 || dr == 0 || std::abs(dc) == std::abs(dr));
        break;
      case 4:  // Three whole columns and three whole rows through the move.
        area[at] = std::abs(dc) <= 1 || std::abs(dr) <= 1;
        break;
      default:
        break;
    }
  }
  return area;
}

}  // namespace karu::storm
