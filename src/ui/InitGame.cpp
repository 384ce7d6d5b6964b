// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Texts.h"
#include "ui/Module1.h"

namespace karu {

// Puts the settings frame, start button, names and prompt back to their opening state, writing no
// option or list selection, then resets the board.
void Module1::InitGame() {
  controls_.SetFraSetteiEnabled(true);
  controls_.SetCmdStartEnabled(true);
  controls_.SetNames(text::kNameBlack, text::kNameWhite);
  Board().ShowMessage(text::kPrompt, kPromptColour);
  rules.ResetBoard();
}

}  // namespace karu
