// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "com/Computer.h"

namespace karu {

void Computer::EdgeLook() {
  const Stone opposing = StoneOf(Opponent(AsSide(state_.intTurn)));

  int x = state_.intX + state_.intDX;
  int y = state_.intY + state_.intDY;
  int touch = 0;
  if (OnBoard(x, y) && board_.Read(y * 10 + x) == opposing) {
    // Stones of both colours continue the run; its last stone decides what it is worth.
    int run = 1;
    touch = 1;
    x += state_.intDX;
    y += state_.intDY;
    while (OnBoard(x, y) && board_.HasStone(y * 10 + x)) {
      const int n = y * 10 + x;
      if (board_.Read(n) == opposing) {
        run = 1;
      } else {
        run = IsCorner(n) ? 2 : 0;
      }
      x += state_.intDX;
      y += state_.intDY;
    }
    state_.intEdgeRisk = static_cast<std::int16_t>(state_.intEdgeRisk + run);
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
  state_.intEdgeCorner = static_cast<std::int16_t>(state_.intEdgeCorner + corner);
  state_.intEdgeTouch = static_cast<std::int16_t>(state_.intEdgeTouch + touch);
}

void Computer::LookBothWaysAlongEdge() {
  state_.intX = static_cast<std::int16_t>(state_.intPos % 10);
  state_.intY = static_cast<std::int16_t>(state_.intPos / 10);
  const bool sideColumn = state_.intX == 1 || state_.intX == 8;
  state_.intDX = sideColumn ? 0 : -1;
  state_.intDY = sideColumn ? -1 : 0;
  EdgeLook();
  state_.intDX = sideColumn ? 0 : 1;
  state_.intDY = sideColumn ? 1 : 0;
  EdgeLook();
}

}  // namespace karu
