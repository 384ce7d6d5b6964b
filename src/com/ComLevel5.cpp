// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string>

#include "board/Module1.h"
#include "board/MoveClasses.h"
#include "com/EdgeLook.h"
#include "com/TrialBoard.h"

namespace karu {

namespace {
// What holding each square is worth while the board is not nearly full, by square number.
constexpr std::array<std::int8_t, 89> kSquareValues = [] {
  constexpr std::int8_t rows[8][8] = {
      {30, -12, 0, -1, -1, 0, -12, 30},     {-12, -15, -3, -3, -3, -3, -15, -12},
      {0, -3, 0, -1, -1, 0, -3, 0},         {-1, -3, -1, -1, -1, -1, -3, -1},
      {-1, -3, -1, -1, -1, -1, -3, -1},     {0, -3, 0, -1, -1, 0, -3, 0},
      {-12, -15, -3, -3, -3, -3, -15, -12}, {30, -12, 0, -1, -1, 0, -12, 30}};
  std::array<std::int8_t, 89> values{};
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column)
      values[row * 10 + column] = rows[row - 1][column - 1];
  }
  return values;
}();
// Square values stop counting once this many stones are shown.
constexpr int kLastValuedStones = 54;

// Both looks of an X-square run along the diagonal through its corner, towards the corner first.
struct XSquareLook {
  std::int16_t square;
  std::int16_t dx;
  std::int16_t dy;
};
constexpr std::array<XSquareLook, 4> kXSquareLooks = {
    {{22, -1, -1}, {27, 1, -1}, {72, -1, 1}, {77, 1, 1}}};

void LookAlongDiagonal(Module1& m) {
  for (const XSquareLook& look : kXSquareLooks) {
    if (look.square != m.intPos) continue;
    m.intX = static_cast<std::int16_t>(m.intPos % 10);
    m.intY = static_cast<std::int16_t>(m.intPos / 10);
    m.intDX = look.dx;
    m.intDY = look.dy;
    m.EdgeLook();
    m.intDX = static_cast<std::int16_t>(-look.dx);
    m.intDY = static_cast<std::int16_t>(-look.dy);
    m.EdgeLook();
    return;
  }
}

void AddSquareValues(Module1& m) {
  for (int n : kAllSquares) {
    if (m.intBan[n] == kBlack)
      m.intBlackScore = static_cast<std::int16_t>(m.intBlackScore + kSquareValues[n]);
    if (m.intBan[n] == kWhite)
      m.intWhiteScore = static_cast<std::int16_t>(m.intWhiteScore + kSquareValues[n]);
  }
}
}  // namespace

// A corner at once, or an edge square the edge look finds safe to take at once; otherwise the
// candidate of classes 2 to 7 with the best square values and replies. X-squares only when
// nothing else was scored.
void Module1::ComLevel5() {
  const bool taken = ScoreCandidates(*this, [this](int moveClass) -> Verdict {
    if (IsEdgeClass(moveClass)) {
      intEdgeRisk = 0;
      intEdgeCorner = 0;
      intEdgeTouch = 0;
      LookBothWaysAlongEdge(*this);
      // The drop comes before the take-at-once tests.
      if (intEdgeRisk == 1) return {};
      if ((intEdgeCorner == 1 || intEdgeCorner == 2) && intEdgeRisk == 0 && intEdgeTouch == 1) {
        return {Verdict::kTakeNow};
      }
      if (moveClass == kEdgeC && intEdgeRisk >= 2) return {Verdict::kTakeNow};
    }

    if (PlayOnTrialBoard(*this)) return {};
    // The count shown is the one before the candidate, so the move from 54 to 55 stones still
    // counts the square values.
    if (board_.ReadCount(kBlack) + board_.ReadCount(kWhite) <= kLastValuedStones) {
      AddSquareValues(*this);
    }
    AddTrialMobility(*this);

    // Lower is better: the opponent's total less one's own.
    return {Verdict::kScore,
            static_cast<std::int16_t>(intTurn == kBlack ? intWhiteScore - intBlackScore
                                                        : intBlackScore - intWhiteScore)};
  });
  if (taken) {
    blnTrial = false;
    return;
  }
  if (intMin != kNoScore) {
    intPos = intBest;
    blnTrial = false;
    return;
  }

  std::string xSquares = strCand[kXSquare];
  while (!xSquares.empty()) {
    const Pick pick = PickCandidate(xSquares);
    intPos = pick.square;
    xSquares = RemoveCandidate(xSquares, pick.index);
    intEdgeRisk = 0;
    intEdgeCorner = 0;
    intEdgeTouch = 0;
    LookAlongDiagonal(*this);
    if (intEdgeRisk != 1) {
      blnTrial = false;
      return;
    }
  }
  blnNoMove = true;
  blnTrial = false;
}

}  // namespace karu
