// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Module1.h"
#include "board/MoveClasses.h"
#include "com/EdgeLook.h"
#include "com/TrialBoard.h"

namespace karu {

// A corner at once; otherwise the candidate of classes 2 to 7 that leaves the opponent the
// fewest replies, weighed ten to one against its own, with a bonus for the edge squares away
// from the corners.
void Module1::ComLevel4() {
  const bool taken = ScoreCandidates(*this, [this](int moveClass) -> Verdict {
    if (IsEdgeClass(moveClass)) {
      intEdgeRisk = 0;
      LookBothWaysAlongEdge(*this);
      if (intEdgeRisk == 1) return {};
      const std::int16_t offset = moveClass == kEdgeA ? -5 : moveClass == kEdgeB ? -4 : 0;
      intBlackScore = offset;
      intWhiteScore = offset;
    }

    if (PlayOnTrialBoard(*this)) return {};
    AddTrialMobility(*this);

    // Lower is better: ten times the opponent's replies less one's own.
    return {Verdict::kScore,
            static_cast<std::int16_t>(intTurn == kBlack ? 10 * intWhiteScore - intBlackScore
                                                        : 10 * intBlackScore - intWhiteScore)};
  });
  if (!taken) {
    if (intMin != kNoScore) {
      intPos = intBest;
    } else {
      blnNoMove = true;
    }
  }
  blnTrial = false;
}

}  // namespace karu
