// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Invariants.h"
#include "ReferenceRules.h"
#include "board/Squares.h"
#include "ui/Form1.h"

namespace karu::storm {

// The game as a square click finds it, and what the reference rules say the click must do.
struct ClickRecord {
  std::int16_t n = 0;
  // Running, a square, and empty: the click reaches the move check.
  bool processed = false;
  bool legal = false;
  Position before{};
  int turn = 0;
  int pass = 0;
  std::string countBlack;
  std::string countWhite;
  std::array<std::string, 9> cand{};
  std::string message;
  Colour background = 0;
  std::array<std::int16_t, 4> items{};
  std::array<int, 3> kinds{};
  // The item kind whose message showed while the click's own pauses ran, 0 for none.
  int shownKind = 0;
};

ClickRecord RecordClick(const Form1& form, std::int16_t n);

struct ClickOutcome {
  bool moved = false;
  bool passed = false;
  bool ended = false;
};

// Compares the game right after the click's own steps (its move, item effect, turn change and
// result check, before any computer move it leads to) with the reference rules.
ClickOutcome VerifyClick(const ClickRecord& record, const Form1& form);

}  // namespace karu::storm
