#include "board/Module1.h"

namespace karu {

namespace {
// Stone of the opponent of side s; a side that is neither black nor white has no opponent.
Stone OpponentStone(int side) {
  if (side == kBlack) return Stone::kWhite;
  if (side == kWhite) return Stone::kBlack;
  return Stone::kEmpty;
}
}  // namespace

void Module1::ScanDirections() {
  intX = static_cast<std::int16_t>(intPos % 10);
  intY = static_cast<std::int16_t>(intPos / 10);
  for (const Direction& d : kDirections) {
    intDX = d.dx;
    intDY = d.dy;
    // The line procedure is chosen anew for each direction, from the flags as they stand.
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
  const Stone opponent = OpponentStone(side);
  if (opponent == Stone::kEmpty) return;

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
