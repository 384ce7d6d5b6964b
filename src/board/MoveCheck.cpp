// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Module1.h"

namespace karu {

void Module1::ScanDirections() {
  intX = static_cast<std::int16_t>(intPos % 10);
  intY = static_cast<std::int16_t>(intPos / 10);
  for (const Direction& d : kDirections) {
    intDX = d.dx;
    intDY = d.dy;
    // The line procedure is chosen anew for each direction, from the flags as they stand: the
    // move check is shared by the live board and the trial board of the levels
    // (board/TrialLines.cpp).
    if (!blnTrial) {
      TryLine();
    } else if (!blnCheckOnly) {
      TrialLine();
    } else {
      TrialMobility();
    }
  }
}

void Module1::TryLine() {
  const int side = intTurn;
  // A turn that is neither black's nor white's has no opponent, and so no line.
  if (StoneOrEmpty(side) == Stone::kEmpty) return;
  const Stone opponent = StoneOf(Opponent(side));

  int c = intX + intDX;
  int r = intY + intDY;
  if (!OnBoard(c, r) || board_.Read(r * 10 + c) != opponent) return;

  for (;;) {
    c += intDX;
    r += intDY;
    if (!OnBoard(c, r)) return;
    const Stone stone = board_.Read(r * 10 + c);
    if (stone == Stone::kEmpty) return;
    if (stone != opponent) break;
  }

  ++intHits;
  if (blnCheckOnly) return;

  board_.SetStone(intPos, side);
  // The test walk found the closing stone on the board, so this walk needs no edge test.
  const Colour mover = SideColour(side);
  for (int n = intPos + intDY * 10 + intDX; board_.HasStone(n) && board_.TextColour(n) != mover;
       n += intDY * 10 + intDX) {
    board_.Recolour(n, side);
  }
}

}  // namespace karu
