// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "items/ItemEffects.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "items/ItemKinds.h"

namespace karu::items {

namespace {
// Carries out an item's effect directly on the live board. ApplyItem picks one effect by kind, and
// the effects find their squares from the played square, split into column (n % 10) and row (n /
// 10), from a random draw, or by walking the whole board.
constexpr int kSquareReach = 2;
}  // namespace

void CornerAttack(LiveBoard& board, RandomSource& random, Side side) {
  // No check for an empty corner is made, so an occupied one can be drawn too.
  board.SetStone(kCorners[Truncated(random.Rnd(), static_cast<int>(kCorners.size()))], side);
}

void SquareAttack(LiveBoard& board, Side side, int played) {
  const int x = played % 10;
  const int y = played / 10;
  // Clamping folds the block's off-board part onto the border, so border squares may be
  // coloured twice.
  for (int i = -kSquareReach; i <= kSquareReach; ++i) {
    for (int j = -kSquareReach; j <= kSquareReach; ++j) {
      // Played on 11, the columns come out as 1, 1, 1, 2, 3 and the rows likewise, so the 5 by 5
      // block shrinks to 11..33.
      const int column = std::clamp(x + i, 1, 8);
      const int row = std::clamp(y + j, 1, 8);
      board.Recolour(row * 10 + column, side);
    }
  }
}

void MultiAttack(LiveBoard& board, Side side, int played) {
  const int x = played % 10;
  const int y = played / 10;
  // Empty squares do not stop a ray: it runs to the board's edge.
  for (const Direction& d : kDirections) {
    // Starts one step out, so the played square itself is left alone. From 34 with dx 1 and dy 1
    // it visits 45, 56, 67 and 78, then stops at column 9.
    for (int column = x + d.dx, row = y + d.dy; OnBoard(column, row); column += d.dx, row += d.dy) {
      board.Recolour(row * 10 + column, side);
    }
  }
}

void CrossAttack(LiveBoard& board, Side side, int played) {
  const int x = played % 10;
  const int y = played / 10;
  for (int column = x - 1; column <= x + 1; ++column) {
    // Off-board lines are skipped, not clamped: played on 11, the bands are columns 1 and 2 and
    // rows 1 and 2.
    if (column < 1 || column > 8) continue;
    for (int row = 1; row <= 8; ++row) board.Recolour(row * 10 + column, side);
  }
  for (int row = y - 1; row <= y + 1; ++row) {
    if (row < 1 || row > 8) continue;
    for (int column = 1; column <= 8; ++column) board.Recolour(row * 10 + column, side);
  }
}

void ReverseAttack(LiveBoard& board) {
  for (int n : kAllSquares) {
    // Each square's new side depends only on its own text colour, so the order of the walk does
    // not matter.
    board.Recolour(n, Opponent(SideOfColour(board.TextColour(n))));
  }
}

void ApplyItem(ItemKind kind, LiveBoard& board, RandomSource& random, Side side, int played) {
  assert(IsSquare(played) && IsSide(side));
  const Effect effect = EntryOf(kind).effect;
  if (effect != nullptr) effect(board, random, side, played);
}

}  // namespace karu::items
