#include <string>

#include "board/Module1.h"
#include "board/MoveClasses.h"
#include "com/EdgeLook.h"
#include "com/TrialBoard.h"

namespace karu {

namespace {
constexpr std::int16_t kNoScore = 999;
}  // namespace

// A corner at once; otherwise the candidate of classes 2 to 7 that leaves the opponent the
// fewest replies, weighed ten to one against its own, with a bonus for the edge squares away
// from the corners.
void Module1::ComLevel4() {
  intBest = 0;
  intMin = kNoScore;
  blnNoMove = false;
  for (int moveClass = kCorner; moveClass < kXSquare; ++moveClass) {
    std::string copy = strCand[moveClass];
    while (!copy.empty()) {
      const Pick pick = PickCandidate(copy);
      intPos = pick.square;
      const std::int16_t candidate = pick.square;
      copy = RemoveCandidate(copy, pick.index);
      if (moveClass == kCorner) {
        blnTrial = false;
        return;
      }

      intBlackScore = 0;
      intWhiteScore = 0;
      if (IsEdgeClass(moveClass)) {
        intEdgeRisk = 0;
        LookBothWaysAlongEdge(*this);
        if (intEdgeRisk == 1) continue;
        const std::int16_t offset = moveClass == kEdgeA ? -5 : moveClass == kEdgeB ? -4 : 0;
        intBlackScore = offset;
        intWhiteScore = offset;
      }

      if (PlayOnTrialBoard(*this)) continue;
      AddTrialMobility(*this);

      // Lower is better: ten times the opponent's replies less one's own.
      const auto score =
          static_cast<std::int16_t>(intTurn == kBlack ? 10 * intWhiteScore - intBlackScore
                                                      : 10 * intBlackScore - intWhiteScore);
      if (score < intMin) {
        intMin = score;
        intBest = candidate;
      }
    }
  }
  if (intMin != kNoScore) {
    intPos = intBest;
  } else {
    blnNoMove = true;
  }
  blnTrial = false;
}

}  // namespace karu
