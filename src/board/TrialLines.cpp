// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The move check's lines on the trial board, where levels 4 and 5 play a candidate and count
// what both sides could play next.

#include "board/Rules.h"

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

void Rules::TrialLine() {
  const Side mover = AsSide(state_.intTurn);
  const Side opponent = Opponent(mover);

  const int x = state_.intX + state_.intDX;
  const int y = state_.intY + state_.intDY;
  if (!OnBoard(x, y) || state_.intBan[y * 10 + x] != Code(opponent)) return;

  for (int c = x + state_.intDX, r = y + state_.intDY;; c += state_.intDX, r += state_.intDY) {
    if (!OnBoard(c, r)) return;
    const std::int16_t entry = state_.intBan[r * 10 + c];
    if (entry == Code(mover)) break;
    if (entry != Code(opponent)) return;
  }

  state_.intBan[state_.intPos] = Code(mover);
  const int step = state_.intDY * 10 + state_.intDX;
  for (int n = y * 10 + x; state_.intBan[n] == Code(opponent); n += step) {
    state_.intBan[n] = Code(mover);
    // Only turned stones count: a stone put on an X-square by the move itself or the closing
    // stone already standing there is the mover's own choice, not a turned one.
    const int corner = CornerOfXSquare(n);
    if (corner != 0 && state_.intBan[corner] == 0) state_.blnXDanger = true;
  }
}

void Rules::TrialMobility() {
  int x = state_.intX + state_.intDX;
  int y = state_.intY + state_.intDY;
  if (!OnBoard(x, y)) return;
  const std::int16_t run = state_.intBan[y * 10 + x];
  if (run == 0) return;
  // A run of one colour closed by the other colour is a move for the closing side.
  const Side closer = Opponent(AsSide(run));
  for (;;) {
    x += state_.intDX;
    y += state_.intDY;
    if (!OnBoard(x, y)) return;
    const std::int16_t entry = state_.intBan[y * 10 + x];
    if (entry == Code(closer)) break;
    if (entry != run) return;
  }
  if (closer == kBlack) {
    state_.blnBlackCan = true;
  } else {
    state_.blnWhiteCan = true;
  }
}

}  // namespace karu
