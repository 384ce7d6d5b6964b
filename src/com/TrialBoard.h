// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "board/MoveClasses.h"
#include "com/Computer.h"

namespace karu {

// The scoring loop that levels 4 and 5 share, a step of the computer (com/Computer.h).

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
bool Computer::ScoreCandidates(Judge judge) {
  state_.intBest = 0;
  state_.intMin = kNoScore;
  state_.blnNoMove = false;
  for (MoveClass moveClass = MoveClass::kCorner; moveClass != MoveClass::kXSquare;
       moveClass = Next(moveClass)) {
    std::string copy = state_.strCand[Index(moveClass)];
    while (!copy.empty()) {
      const Pick pick = PickCandidate(copy);
      state_.intPos = pick.square;
      copy = RemoveCandidate(copy, pick.index);
      if (moveClass == MoveClass::kCorner) return true;

      state_.intBlackScore = 0;
      state_.intWhiteScore = 0;
      const Verdict verdict = judge(moveClass);
      if (verdict.kind == Verdict::kTakeNow) return true;
      if (verdict.kind == Verdict::kScore && verdict.score < state_.intMin) {
        state_.intMin = verdict.score;
        state_.intBest = pick.square;
      }
    }
  }
  return false;
}

}  // namespace karu
