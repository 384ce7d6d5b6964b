// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/LiveBoard.h"
#include "board/Random.h"

namespace karu::items {

// The effects of the item kinds. They ignore the capture rules: each recolours squares to the
// mover's side (an empty square stays empty), except the corner effect, which puts a stone.
void CornerAttack(LiveBoard& board, RandomSource& random, Side side);
void SquareAttack(LiveBoard& board, Side side, int played);
void MultiAttack(LiveBoard& board, Side side, int played);
void CrossAttack(LiveBoard& board, Side side, int played);
// Turns every stone; it does not depend on the mover.
void ReverseAttack(LiveBoard& board);

}  // namespace karu::items
