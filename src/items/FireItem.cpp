// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <optional>

#include "items/ItemEffects.h"
#include "items/ItemKinds.h"
#include "items/ItemSquares.h"

namespace karu {

void ItemSquares::FireItem() {
  random_.Randomize();

  std::optional<items::ItemKind> kind;
  for (int item = 1; item <= 3; ++item) {
    if (state_.intPos != state_.intItem[item]) continue;
    kind = items::KindAt(controls_.CboItemIndex(item));
    if (kind == items::ItemKind::kRandom) {
      kind = items::DrawnKind(items::Truncated(random_.Rnd(), items::kDrawnCount));
    }
  }
  if (!kind || items::EntryOf(*kind).effect == nullptr) return;

  const Side side = AsSide(state_.intTurn);
  // Text only: the background keeps the mover's colour.
  board_.ShowMessage(items::MessageOf(*kind));
  // A retry during a pause ends the move: neither the effect nor the turn change acts on the
  // reset board.
  if (!pauses_.PauseMove(50, 950)) return;
  items::ApplyItem(*kind, board_, random_, side, state_.intPos);
  pauses_.PauseMove(50, 950);
}

}  // namespace karu
