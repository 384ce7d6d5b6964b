// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Rules.h"
#include "board/Texts.h"

namespace karu {

void Rules::ScanCandidates() {
  state_.intHits = 0;
  state_.blnCheckOnly = true;
  for (std::string& list : state_.strCand) list.clear();
  for (std::int16_t n : kAllSquares) {
    const std::int16_t before = state_.intHits;
    state_.intPos = n;
    if (!board_.HasStone(n)) ScanDirections();
    if (state_.intHits != before) AddCandidate();
  }
}

void Rules::ChangeTurn() {
  board_.WriteCount(kBlack, 0);
  board_.WriteCount(kWhite, 0);
  for (int n : kAllSquares) {
    if (!board_.HasStone(n)) continue;
    const Side side = SideOfColour(board_.TextColour(n));
    board_.WriteCount(side, board_.ReadCount(side) + 1);
  }

  state_.intTurn = Code(Opponent(AsSide(state_.intTurn)));
  ScanCandidates();

  if (state_.intHits != 0) {
    if (state_.intTurn == Code(kWhite)) {
      board_.ShowMessage(state_.intPass == 0 ? text::kWhiteTurn : text::kBlackPassedWhiteTurn,
                         kWhiteColour);
    } else {
      board_.ShowMessage(state_.intPass == 0 ? text::kBlackTurn : text::kWhitePassedBlackTurn,
                         kBlackColour);
    }
    return;
  }

  ++state_.intPass;
  // A single pass gives the move straight back; a second one in a row ends the game silently,
  // and the result check that follows shows the winner.
  if (state_.intPass < 2) ChangeTurn();
}

}  // namespace karu
