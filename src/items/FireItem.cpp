// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Module1.h"
#include "board/Texts.h"
#include "items/ItemEffects.h"
#include "items/ItemKinds.h"

namespace karu {

void Module1::FireItem() {
  random_.Randomize();

  int kind = items::kNone;
  for (int item = 1; item <= 3; ++item) {
    if (intPos != intItem[item]) continue;
    const int index = controls_.CboItemIndex(item);
    if (index == items::kNone) return;
    kind =
        index == items::kRandom ? items::Truncated(random_.Rnd(), items::kEffectCount) + 1 : index;
  }
  if (kind < items::kCorner || kind > items::kReverse) return;

  const Side side = AsSide(intTurn);
  // Text only: the background keeps the mover's colour.
  board_.ShowMessage(text::kItemMessages[kind]);
  // A retry during a pause ends the move: neither the effect nor the turn change acts on the
  // reset board.
  if (!PauseMove(50, 950)) return;
  items::ApplyItem(kind, board_, random_, side, intPos);
  PauseMove(50, 950);
}

}  // namespace karu
