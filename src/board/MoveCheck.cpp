// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Rules.h"

namespace karu {

void Rules::ScanDirections() {
  state_.intX = static_cast<std::int16_t>(state_.intPos % 10);
  state_.intY = static_cast<std::int16_t>(state_.intPos / 10);
  for (const Direction& d : kDirections) {
    state_.intDX = d.dx;
    state_.intDY = d.dy;
    // The line procedure is chosen anew for each direction, from the flags as they stand: the
    // move check is shared by the live board and the trial board of the levels
    // (board/TrialLines.cpp).
    if (!state_.blnTrial) {
      TryLine();
    } else if (!state_.blnCheckOnly) {
      TrialLine();
    } else {
      TrialMobility();
    }
  }
}

void Rules::TryLine() {
  // A turn that is neither black's nor white's has no opponent, and so no line.
  if (StoneOrEmpty(state_.intTurn) == Stone::kEmpty) return;
  const Side side = AsSide(state_.intTurn);
  const Stone opponent = StoneOf(Opponent(side));

  int c = state_.intX + state_.intDX;
  int r = state_.intY + state_.intDY;
  if (!OnBoard(c, r) || board_.Read(r * 10 + c) != opponent) return;

  for (;;) {
    c += state_.intDX;
    r += state_.intDY;
    if (!OnBoard(c, r)) return;
    const Stone stone = board_.Read(r * 10 + c);
    if (stone == Stone::kEmpty) return;
    if (stone != opponent) break;
  }

  ++state_.intHits;
  if (state_.blnCheckOnly) return;

  board_.SetStone(state_.intPos, side);
  // The test walk found the closing stone on the board, so this walk needs no edge test.
  const Colour mover = SideColour(side);
  for (int n = state_.intPos + state_.intDY * 10 + state_.intDX;
       board_.HasStone(n) && board_.TextColour(n) != mover; n += state_.intDY * 10 + state_.intDX) {
    board_.Recolour(n, side);
  }
}

}  // namespace karu
