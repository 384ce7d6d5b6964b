// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "com/TrialBoard.h"

namespace karu {

void Module1::FillTrialBoard() {
  blnTrial = true;
  intBan.fill(0);
  for (int n : kAllSquares) {
    const Stone stone = board_.Read(n);
    if (stone == Stone::kBlack) intBan[n] = kBlack;
    if (stone == Stone::kWhite) intBan[n] = kWhite;
  }
}

bool PlayOnTrialBoard(Module1& m) {
  m.FillTrialBoard();
  m.blnCheckOnly = false;
  m.blnXDanger = false;
  m.ScanDirections();
  return m.blnXDanger;
}

void AddTrialMobility(Module1& m) {
  m.blnCheckOnly = true;
  for (std::int16_t n : kAllSquares) {
    m.intPos = n;
    m.blnBlackCan = false;
    m.blnWhiteCan = false;
    if (m.intBan[n] == 0) m.ScanDirections();
    if (m.blnBlackCan) ++m.intBlackScore;
    if (m.blnWhiteCan) ++m.intWhiteScore;
  }
}

}  // namespace karu
