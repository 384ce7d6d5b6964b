// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Texts.h"
#include "items/ItemEffects.h"
#include "items/ItemKinds.h"
#include "items/ItemSquares.h"

namespace karu {

void ItemSquares::FireItem() {
  random_.Randomize();

  int kind = items::kNone;
  for (int item = 1; item <= 3; ++item) {
    if (state_.intPos != state_.intItem[item]) continue;
    const int index = controls_.CboItemIndex(item);
    if (index == items::kNone) return;
    kind =
        index == items::kRandom ? items::Truncated(random_.Rnd(), items::kEffectCount) + 1 : index;
  }
  if (kind < items::kCorner || kind > items::kReverse) return;

  const Side side = AsSide(state_.intTurn);
  // Text only: the background keeps the mover's colour.
  board_.ShowMessage(text::kItemMessages[kind]);
  // A retry during a pause ends the move: neither the effect nor the turn change acts on the
  // reset board.
  if (!pauses_.PauseMove(50, 950)) return;
  items::ApplyItem(kind, board_, random_, side, state_.intPos);
  pauses_.PauseMove(50, 950);
}

}  // namespace karu
