// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>

#include "board/MoveClasses.h"
#include "com/Computer.h"

namespace karu {

namespace {
using enum MoveClass;
using ClassOrder = std::array<MoveClass, kMoveClassCount>;

// Level 1 prefers every edge square and the second ring to the central block; level 2 the
// central block to the squares next to a corner and to the second ring. Both take X-squares last.
constexpr ClassOrder kLevel1Order = {kCorner,     kEdgeA,        kEdgeB,      kEdgeC,
                                     kSecondRing, kCentreCorner, kCentreSide, kXSquare};
constexpr ClassOrder kLevel2Order = {kCorner,     kEdgeA, kEdgeB,      kCentreCorner,
                                     kCentreSide, kEdgeC, kSecondRing, kXSquare};

// One pick from the first class in the order that has a candidate; nothing when none has.
void PickFromFirstClass(Computer& com, const ClassOrder& order) {
  GameState& state = com.State();
  for (MoveClass moveClass : order) {
    if (state.strCand[Index(moveClass)].empty()) continue;
    state.intPos = com.PickCandidate(state.strCand[Index(moveClass)]).square;
    return;
  }
}
}  // namespace

void Computer::ComLevel1() { PickFromFirstClass(*this, kLevel1Order); }
void Computer::ComLevel2() { PickFromFirstClass(*this, kLevel2Order); }

}  // namespace karu
