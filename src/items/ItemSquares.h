// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Controls.h"
#include "board/GameState.h"
#include "board/LiveBoard.h"
#include "board/Pauses.h"
#include "board/Random.h"

namespace karu {

// The item squares: the three hidden squares drawn as a game starts, and the effect a stone
// placed on one fires. They stand on the ground floor (the live board, the pauses of an effect,
// the settings the window's controls hold) and on the random source; the effects themselves
// are in items/ItemEffects.h.
class ItemSquares {
 public:
  ItemSquares(GameState& state, LiveBoard& board, Pauses& pauses, RandomSource& random,
              Controls& controls)
      : state_(state), board_(board), pauses_(pauses), random_(random), controls_(controls) {}

  // items/HideItems.cpp: draws intItem(1) on the second ring and intItem(2), intItem(3) on the
  // edge.
  void HideItems();
  // items/FireItem.cpp: the effect of the item square intPos, with its message and pauses, for
  // the side intTurn.
  void FireItem();

 private:
  GameState& state_;
  LiveBoard& board_;
  Pauses& pauses_;
  RandomSource& random_;
  Controls& controls_;
};

}  // namespace karu
