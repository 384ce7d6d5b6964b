// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string>

#include "board/MoveClasses.h"
#include "com/Computer.h"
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

void LookAlongDiagonal(Computer& com) {
  GameState& state = com.State();
  for (const XSquareLook& look : kXSquareLooks) {
    if (look.square != state.intPos) continue;
    state.intX = static_cast<std::int16_t>(state.intPos % 10);
    state.intY = static_cast<std::int16_t>(state.intPos / 10);
    state.intDX = look.dx;
    state.intDY = look.dy;
    com.EdgeLook();
    state.intDX = static_cast<std::int16_t>(-look.dx);
    state.intDY = static_cast<std::int16_t>(-look.dy);
    com.EdgeLook();
    return;
  }
}

void AddSquareValues(GameState& state) {
  for (int n : kAllSquares) {
    if (state.intBan[n] == Code(kBlack))
      state.intBlackScore = static_cast<std::int16_t>(state.intBlackScore + kSquareValues[n]);
    if (state.intBan[n] == Code(kWhite))
      state.intWhiteScore = static_cast<std::int16_t>(state.intWhiteScore + kSquareValues[n]);
  }
}
}  // namespace

// A corner at once, or an edge square the edge look finds safe to take at once; otherwise the
// candidate of classes 2 to 7 with the best square values and replies. X-squares only when
// nothing else was scored.
void Computer::ComLevel5() {
  const bool taken = ScoreCandidates([this](MoveClass moveClass) -> Verdict {
    if (IsEdgeClass(moveClass)) {
      state_.intEdgeRisk = 0;
      state_.intEdgeCorner = 0;
      state_.intEdgeTouch = 0;
      LookBothWaysAlongEdge();
      // The drop comes before the take-at-once tests.
      if (state_.intEdgeRisk == 1) return {};
      if ((state_.intEdgeCorner == 1 || state_.intEdgeCorner == 2) && state_.intEdgeRisk == 0 &&
          state_.intEdgeTouch == 1) {
        return {Verdict::kTakeNow};
      }
      if (moveClass == MoveClass::kEdgeC && state_.intEdgeRisk >= 2) return {Verdict::kTakeNow};
    }

    if (PlayOnTrialBoard()) return {};
    // The count shown is the one before the candidate, so the move from 54 to 55 stones still
    // counts the square values.
    if (board_.ReadCount(kBlack) + board_.ReadCount(kWhite) <= kLastValuedStones) {
      AddSquareValues(state_);
    }
    AddTrialMobility();

    // Lower is better: the opponent's total less one's own.
    return {Verdict::kScore,
            static_cast<std::int16_t>(state_.intTurn == Code(kBlack)
                                          ? state_.intWhiteScore - state_.intBlackScore
                                          : state_.intBlackScore - state_.intWhiteScore)};
  });
  if (taken) {
    state_.blnTrial = false;
    return;
  }
  if (state_.intMin != kNoScore) {
    state_.intPos = state_.intBest;
    state_.blnTrial = false;
    return;
  }

  std::string xSquares = state_.strCand[Index(MoveClass::kXSquare)];
  while (!xSquares.empty()) {
    const Pick pick = PickCandidate(xSquares);
    state_.intPos = pick.square;
    xSquares = RemoveCandidate(xSquares, pick.index);
    state_.intEdgeRisk = 0;
    state_.intEdgeCorner = 0;
    state_.intEdgeTouch = 0;
    LookAlongDiagonal(*this);
    if (state_.intEdgeRisk != 1) {
      state_.blnTrial = false;
      return;
    }
  }
  state_.blnNoMove = true;
  state_.blnTrial = false;
}

}  // namespace karu
