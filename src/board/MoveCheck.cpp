// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Rules.h"

namespace karu {

namespace {
// The live board's line from intX, intY in the direction intDX, intDY: the body of TryLine, which
// the move check runs in place for each direction.
inline void LiveLine(GameState& s, LiveBoard& board) {
  // A turn that is neither black's nor white's has no opponent, and so no line.
  if (StoneOrEmpty(s.intTurn) == Stone::kEmpty) return;
  const auto side = static_cast<Side>(s.intTurn);
  const Stone opponent = StoneOf(Opponent(side));

  int c = s.intX + s.intDX;
  int r = s.intY + s.intDY;
  if (!OnBoard(c, r) || board.Read(r * 10 + c) != opponent) return;

  for (;;) {
    c += s.intDX;
    r += s.intDY;
    if (!OnBoard(c, r)) return;
    const Stone stone = board.Read(r * 10 + c);
    if (stone == Stone::kEmpty) return;
    if (stone != opponent) break;
  }

  ++s.intHits;
  if (s.blnCheckOnly) return;

  board.SetStone(s.intPos, side);
  // The test walk found the closing stone on the board, so this walk needs no edge test.
  const Colour mover = SideColour(side);
  for (int n = s.intPos + s.intDY * 10 + s.intDX; board.HasStone(n) && board.TextColour(n) != mover;
       n += s.intDY * 10 + s.intDX) {
    board.Recolour(n, side);
  }
}
}  // namespace

void Rules::ScanDirections() {
  GameState& s = state_;
  s.intX = static_cast<std::int16_t>(s.intPos % 10);
  s.intY = static_cast<std::int16_t>(s.intPos / 10);
  for (const Direction& d : kDirections) {
    s.intDX = d.dx;
    s.intDY = d.dy;
    // The line procedure is chosen anew for each direction, from the flags as they stand: the
    // move check is shared by the live board and the trial board of the levels
    // (board/TrialLines.cpp).
    if (!s.blnTrial) {
      LiveLine(s, board_);
    } else if (!s.blnCheckOnly) {
      TrialLine();
    } else {
      TrialMobility();
    }
  }
}

void Rules::TryLine() { LiveLine(state_, board_); }

}  // namespace karu
