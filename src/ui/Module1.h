// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Clock.h"
#include "board/Controls.h"
#include "board/GameState.h"
#include "board/LiveBoard.h"
#include "board/Pauses.h"
#include "board/Random.h"
#include "board/Rules.h"
#include "com/Computer.h"
#include "items/ItemSquares.h"

namespace karu {

// The code module: the shared game state and the floors that work on it, put together for the
// game flow. Each floor holds references to the state and to the floors beneath it:
//   rules and pauses (board/)    the ground floor;
//   items (items/), com (com/)   side by side above it, neither knowing the other;
//   InitGame (ui/)               the reset of the window, the flow's own procedure.
// The window (ui/Form1.h) owns one and calls down into it; nothing beneath reaches up here.
class Module1 : public GameState {
 public:
  Module1(LiveBoard& board, RandomSource& random, Clock& clock, EventPump& pump, Controls& controls)
      : rules(*this, board),
        pauses(clock, pump),
        items(*this, board, pauses, random, controls),
        com(*this, rules, pauses, random, controls),
        controls_(controls) {}
  // The floors hold references into this record: it stays where it was made.
  Module1(const Module1&) = delete;
  Module1& operator=(const Module1&) = delete;

  // ui/InitGame.cpp.
  void InitGame();

  LiveBoard& Board() { return rules.Board(); }
  const LiveBoard& Board() const { return rules.Board(); }

  Rules rules;
  Pauses pauses;
  ItemSquares items;
  Computer com;

 private:
  Controls& controls_;
};

}  // namespace karu
