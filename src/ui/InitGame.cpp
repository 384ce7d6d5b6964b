// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Module1.h"
#include "board/Texts.h"

namespace karu {

void Module1::InitGame() {
  controls_.SetFraSetteiEnabled(true);
  controls_.SetCmdStartEnabled(true);
  controls_.SetNames(text::kNameBlack, text::kNameWhite);
  board_.ShowMessage(text::kPrompt, kPromptColour);
  ResetBoard();
}

}  // namespace karu
