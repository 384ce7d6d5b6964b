// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "com/TrialBoard.h"

namespace karu {

// Gives a candidate move a board of its own: intBan takes a copy of the live stones, 0 marking an
// empty square. PlayOnTrialBoard refills it each time, so no earlier candidate's stones remain,
// while AddTrialMobility counts on whatever intBan then holds.
void Computer::FillTrialBoard() {
  state_.blnTrial = true;
  state_.intBan.fill(0);
  for (int n : kAllSquares) {
    const Stone stone = board_.Read(n);
    if (stone == Stone::kBlack) state_.intBan[n] = Code(kBlack);
    if (stone == Stone::kWhite) state_.intBan[n] = Code(kWhite);
  }
}

bool Computer::PlayOnTrialBoard() {
  FillTrialBoard();
  state_.blnCheckOnly = false;
  state_.blnXDanger = false;
  rules_.ScanDirections();
  return state_.blnXDanger;
}

void Computer::AddTrialMobility() {
  state_.blnCheckOnly = true;
  for (std::int16_t n : kAllSquares) {
    state_.intPos = n;
    state_.blnBlackCan = false;
    state_.blnWhiteCan = false;
    // An occupied square skips the scan, so both flags stay false and neither score grows.
    if (state_.intBan[n] == 0) rules_.ScanDirections();
    if (state_.blnBlackCan) ++state_.intBlackScore;
    if (state_.blnWhiteCan) ++state_.intWhiteScore;
  }
}

}  // namespace karu
