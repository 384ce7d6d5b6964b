// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Rules.h"

namespace karu {

void Rules::ResetBoard() {
  for (int n : kAllSquares) board_.Empty(n);
  for (const OpeningStone& stone : kOpening) board_.SetStone(stone.square, stone.side);
  board_.WriteCount(kBlack, 2);
  board_.WriteCount(kWhite, 2);
}

}  // namespace karu
