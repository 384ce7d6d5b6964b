// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "board/Module1.h"
#include "board/MoveClasses.h"

namespace karu {

// The steps levels 4 and 5 take alike for a candidate in intPos.

// Fills the trial board afresh and plays the candidate on it. True when the capture turned a
// stone onto an X-square beside an empty corner, which hands that corner to the opponent.
bool PlayOnTrialBoard(Module1& m);

// Adds to intBlackScore and intWhiteScore one for every empty square of the trial board that
// black, or white, could play. Leaves intPos at 88.
void AddTrialMobility(Module1& m);

// What a level makes of one candidate: passed over, taken at once, or scored (lower is better).
struct Verdict {
  enum Kind { kSkip, kTakeNow, kScore };
  Kind kind = kSkip;
  std::int16_t score = 0;
};

inline constexpr std::int16_t kNoScore = 999;

// The candidates of the corners to the second ring, class by class, each class in the order the
// picks draw them. A corner is taken at once. Every other candidate goes to judge(moveClass)
// with intPos on it and both scores cleared; the lowest score so far, first come first kept,
// stays in intMin with its square in intBest (kNoScore and 0 when none was scored). True when a
// candidate was taken at once: intPos holds it.
template <class Judge>
bool ScoreCandidates(Module1& m, Judge judge) {
  m.intBest = 0;
  m.intMin = kNoScore;
  m.blnNoMove = false;
  for (int moveClass = kCorner; moveClass < kXSquare; ++moveClass) {
    std::string copy = m.strCand[moveClass];
    while (!copy.empty()) {
      const Module1::Pick pick = m.PickCandidate(copy);
      m.intPos = pick.square;
      copy = Module1::RemoveCandidate(copy, pick.index);
      if (moveClass == kCorner) return true;

      m.intBlackScore = 0;
      m.intWhiteScore = 0;
      const Verdict verdict = judge(moveClass);
      if (verdict.kind == Verdict::kTakeNow) return true;
      if (verdict.kind == Verdict::kScore && verdict.score < m.intMin) {
        m.intMin = verdict.score;
        m.intBest = pick.square;
      }
    }
  }
  return false;
}

}  // namespace karu
