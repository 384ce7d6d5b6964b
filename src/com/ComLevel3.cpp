// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "board/Module1.h"
#include "board/MoveClasses.h"
#include "com/EdgeLook.h"

namespace karu {

// The first acceptable candidate in class order: a corner, an edge square the edge look does not
// mark, or any square of the central block and the second ring. Never an X-square.
void Module1::ComLevel3() {
  blnNoMove = false;
  for (int moveClass = kCorner;; ++moveClass) {
    if (moveClass == kXSquare) {
      blnNoMove = true;
      return;
    }
    std::string copy = strCand[moveClass];
    while (!copy.empty()) {
      const Pick pick = PickCandidate(copy);
      intPos = pick.square;
      if (!IsEdgeClass(moveClass)) return;
      // A rejected edge square is not drawn again.
      copy = RemoveCandidate(copy, pick.index);
      intEdgeRisk = 0;
      LookBothWaysAlongEdge(*this);
      if (intEdgeRisk != 1) return;
    }
  }
}

}  // namespace karu
