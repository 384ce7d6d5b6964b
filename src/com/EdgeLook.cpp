// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "com/EdgeLook.h"

#include <algorithm>

namespace karu {

void Module1::EdgeLook() {
  const Stone opposing = StoneOf(Opponent(intTurn));

  int x = intX + intDX;
  int y = intY + intDY;
  int touch = 0;
  if (OnBoard(x, y) && board_.Read(y * 10 + x) == opposing) {
    // Stones of both colours continue the run; its last stone decides what it is worth.
    int run = 1;
    touch = 1;
    x += intDX;
    y += intDY;
    while (OnBoard(x, y) && board_.HasStone(y * 10 + x)) {
      const int n = y * 10 + x;
      if (board_.Read(n) == opposing) {
        run = 1;
      } else {
        run = IsCorner(n) ? 2 : 0;
      }
      x += intDX;
      y += intDY;
    }
    intEdgeRisk = static_cast<std::int16_t>(intEdgeRisk + run);
  }

  // A run that reached the end of the board ends on the square the clamp brings it back to.
  x = std::clamp(x, 1, 8);
  y = std::clamp(y, 1, 8);
  const int end = y * 10 + x;
  int corner = 0;
  if (IsCorner(end)) {
    switch (board_.Read(end)) {
      case Stone::kEmpty:
        corner = 1;
        break;
      case Stone::kBlack:
        corner = 3;
        break;
      case Stone::kWhite:
        corner = 4;
        break;
    }
  }
  intEdgeCorner = static_cast<std::int16_t>(intEdgeCorner + corner);
  intEdgeTouch = static_cast<std::int16_t>(intEdgeTouch + touch);
}

void LookBothWaysAlongEdge(Module1& m) {
  m.intX = static_cast<std::int16_t>(m.intPos % 10);
  m.intY = static_cast<std::int16_t>(m.intPos / 10);
  const bool sideColumn = m.intX == 1 || m.intX == 8;
  m.intDX = sideColumn ? 0 : -1;
  m.intDY = sideColumn ? -1 : 0;
  m.EdgeLook();
  m.intDX = sideColumn ? 0 : 1;
  m.intDY = sideColumn ? 1 : 0;
  m.EdgeLook();
}

}  // namespace karu
