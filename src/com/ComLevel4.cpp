// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/MoveClasses.h"
#include "com/Computer.h"
#include "com/TrialBoard.h"

namespace karu {

// A corner at once; otherwise the candidate of classes 2 to 7 that leaves the opponent the
// fewest replies, weighed ten to one against its own, with a bonus for the edge squares away
// from the corners.
void Computer::ComLevel4() {
  const bool taken = ScoreCandidates([this](MoveClass moveClass) -> Verdict {
    if (IsEdgeClass(moveClass)) {
      state_.intEdgeRisk = 0;
      LookBothWaysAlongEdge();
      if (state_.intEdgeRisk == 1) return {};
      const std::int16_t offset = moveClass == MoveClass::kEdgeA   ? -5
                                  : moveClass == MoveClass::kEdgeB ? -4
                                                                   : 0;
      state_.intBlackScore = offset;
      state_.intWhiteScore = offset;
    }

    if (PlayOnTrialBoard()) return {};
    AddTrialMobility();

    // Lower is better: ten times the opponent's replies less one's own.
    return {Verdict::kScore,
            static_cast<std::int16_t>(state_.intTurn == Code(kBlack)
                                          ? 10 * state_.intWhiteScore - state_.intBlackScore
                                          : 10 * state_.intBlackScore - state_.intWhiteScore)};
  });
  if (!taken) {
    if (state_.intMin != kNoScore) {
      state_.intPos = state_.intBest;
    } else {
      state_.blnNoMove = true;
    }
  }
  state_.blnTrial = false;
}

}  // namespace karu
