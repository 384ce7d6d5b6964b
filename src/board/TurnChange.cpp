// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Module1.h"
#include "board/Texts.h"

namespace karu {

void Module1::ScanCandidates() {
  intHits = 0;
  blnCheckOnly = true;
  for (std::string& list : strCand) list.clear();
  for (std::int16_t n : kAllSquares) {
    const std::int16_t before = intHits;
    intPos = n;
    if (!board_.HasStone(n)) ScanDirections();
    if (intHits != before) AddCandidate();
  }
}

void Module1::ChangeTurn() {
  board_.WriteCount(kBlack, 0);
  board_.WriteCount(kWhite, 0);
  for (int n : kAllSquares) {
    if (!board_.HasStone(n)) continue;
    const Side side = SideOfColour(board_.TextColour(n));
    board_.WriteCount(side, board_.ReadCount(side) + 1);
  }

  intTurn = Opponent(intTurn);
  ScanCandidates();

  if (intHits != 0) {
    if (intTurn == kWhite) {
      board_.ShowMessage(intPass == 0 ? text::kWhiteTurn : text::kBlackPassedWhiteTurn,
                         kWhiteColour);
    } else {
      board_.ShowMessage(intPass == 0 ? text::kBlackTurn : text::kWhitePassedBlackTurn,
                         kBlackColour);
    }
    return;
  }

  ++intPass;
  // A single pass gives the move straight back; a second one in a row ends the game silently,
  // and the result check that follows shows the winner.
  if (intPass < 2) ChangeTurn();
}

}  // namespace karu
