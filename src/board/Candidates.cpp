// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/MoveClasses.h"
#include "board/Rules.h"

namespace karu {

void Rules::AddCandidate() {
  const MoveClass moveClass = MoveClassOf(state_.intPos);
  if (moveClass == MoveClass::kNoClass) return;
  std::string& list = state_.strCand[Index(moveClass)];
  list.push_back(static_cast<char>('0' + state_.intPos / 10));
  list.push_back(static_cast<char>('0' + state_.intPos % 10));
}

}  // namespace karu
