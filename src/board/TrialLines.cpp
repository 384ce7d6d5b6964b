// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The move check's lines on the trial board, where levels 4 and 5 play a candidate and count
// what both sides could play next.

#include "board/Module1.h"

namespace karu {

namespace {
// The corner beside each X-square, by turned square; 0 for every other square.
constexpr int CornerOfXSquare(int n) {
  switch (n) {
    case 22:
      return 11;
    case 27:
      return 18;
    case 72:
      return 81;
    case 77:
      return 88;
    default:
      return 0;
  }
}
}  // namespace

void Module1::TrialLine() {
  const Side mover = AsSide(intTurn);
  const Side opponent = Opponent(mover);

  const int x = intX + intDX;
  const int y = intY + intDY;
  if (!OnBoard(x, y) || intBan[y * 10 + x] != opponent) return;

  for (int c = x + intDX, r = y + intDY;; c += intDX, r += intDY) {
    if (!OnBoard(c, r)) return;
    const std::int16_t entry = intBan[r * 10 + c];
    if (entry == mover) break;
    if (entry != opponent) return;
  }

  intBan[intPos] = mover;
  const int step = intDY * 10 + intDX;
  for (int n = y * 10 + x; intBan[n] == opponent; n += step) {
    intBan[n] = mover;
    // Only turned stones count: a stone put on an X-square by the move itself or the closing
    // stone already standing there is the mover's own choice, not a turned one.
    const int corner = CornerOfXSquare(n);
    if (corner != 0 && intBan[corner] == 0) blnXDanger = true;
  }
}

void Module1::TrialMobility() {
  int x = intX + intDX;
  int y = intY + intDY;
  if (!OnBoard(x, y)) return;
  const std::int16_t run = intBan[y * 10 + x];
  if (run == 0) return;
  // A run of one colour closed by the other colour is a move for the closing side.
  const Side closer = Opponent(run);
  for (;;) {
    x += intDX;
    y += intDY;
    if (!OnBoard(x, y)) return;
    const std::int16_t entry = intBan[y * 10 + x];
    if (entry == closer) break;
    if (entry != run) return;
  }
  if (closer == kBlack) {
    blnBlackCan = true;
  } else {
    blnWhiteCan = true;
  }
}

}  // namespace karu
