// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "board/MoveClasses.h"
#include "com/Computer.h"

namespace karu {

// The first acceptable candidate in class order: a corner, an edge square the edge look does not
// mark, or any square of the central block and the second ring. Never an X-square.
void Computer::ComLevel3() {
  state_.blnNoMove = false;
  for (MoveClass moveClass = MoveClass::kCorner;; moveClass = Next(moveClass)) {
    if (moveClass == MoveClass::kXSquare) {
      state_.blnNoMove = true;
      return;
    }
    std::string copy = state_.strCand[Index(moveClass)];
    while (!copy.empty()) {
      const Pick pick = PickCandidate(copy);
      state_.intPos = pick.square;
      if (!IsEdgeClass(moveClass)) return;
      // A rejected edge square is not drawn again.
      copy = RemoveCandidate(copy, pick.index);
      state_.intEdgeRisk = 0;
      LookBothWaysAlongEdge();
      if (state_.intEdgeRisk != 1) return;
    }
  }
}

}  // namespace karu
