// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Module1.h"
#include "board/MoveClasses.h"

namespace karu {

void Module1::AddCandidate() {
  const int moveClass = MoveClassOf(intPos);
  if (moveClass == kNoClass) return;
  std::string& list = strCand[moveClass];
  list.push_back(static_cast<char>('0' + intPos / 10));
  list.push_back(static_cast<char>('0' + intPos % 10));
}

}  // namespace karu
