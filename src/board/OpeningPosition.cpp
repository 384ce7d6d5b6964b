// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Module1.h"

namespace karu {

void Module1::ResetBoard() {
  for (int n : kAllSquares) board_.Empty(n);
  board_.SetStone(44, kBlack);
  board_.SetStone(45, kWhite);
  board_.SetStone(54, kWhite);
  board_.SetStone(55, kBlack);
  board_.WriteCount(kBlack, 2);
  board_.WriteCount(kWhite, 2);
}

}  // namespace karu
