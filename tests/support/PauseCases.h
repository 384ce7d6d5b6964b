// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Texts.h"
#include "items/ItemKinds.h"
#include "support/BoardRows.h"

namespace karu::test {

// The kinds of pause a person's input can fall into: the computer's opening move, its answer
// to a person's move, and both event phases of an item effect.
enum class Pause { kOpening, kComputerAnswer, kItemMessage, kItemApplied };

struct PauseCase {
  Pause pause;
  const char* name;
  // Blocking waits of the move before the pause is reached.
  int waitsBefore;
  // What the game shows during the pause.
  Rows stones;
  const char* message;
  const char* blackCount;
  // The stones on the board once the move has run to its end undisturbed.
  int stonesAfter;
};

// The headless game and the window are driven into the same pauses and must show the same.
inline const PauseCase kPauses[] = {
    {Pause::kOpening, "the computer's opening move", 0, kOpening, text::kBlackTurn, "2", 5},
    {Pause::kComputerAnswer, "the computer's answer", 0, kAfter35, text::kWhiteTurn, "4", 6},
    // The turn change, which recounts, comes only after the effect.
    {Pause::kItemMessage, "an item's message", 0, kAfter35,
     items::MessageOf(items::ItemKind::kReverse), "2", 5},
    {Pause::kItemApplied, "an item's applied effect", 1, kAfter35Reversed,
     items::MessageOf(items::ItemKind::kReverse), "2", 5},
};

}  // namespace karu::test
