// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Rules.h"
#include "board/Texts.h"

namespace karu {

// Decides the end and the winner from the pass count and the written counts, not from the squares:
// 40 white and 24 black make 64.
bool Rules::GameOver() const {
  return state_.intPass >= 2 || board_.ReadCount(kWhite) + board_.ReadCount(kBlack) >= 64;
}

void Rules::JudgeGame() {
  if (GameOver()) {
    if (board_.ReadCount(kWhite) < board_.ReadCount(kBlack)) {
      board_.ShowMessage(text::kBlackWins, kBlackColour);
    } else if (board_.ReadCount(kWhite) > board_.ReadCount(kBlack)) {
      board_.ShowMessage(text::kWhiteWins, kWhiteColour);
    } else {
      board_.ShowMessage(text::kDraw, kPromptColour);
    }
  }
  // Runs even before the game is over, and last, so a shutout replaces the plain win message.
  if (board_.ReadCount(kBlack) == 0) board_.ShowMessage(text::kWhitePerfect, kWhiteColour);
  if (board_.ReadCount(kWhite) == 0) board_.ShowMessage(text::kBlackPerfect, kBlackColour);
}

}  // namespace karu
