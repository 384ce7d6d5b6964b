// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Clock.h"
#include "board/LiveBoard.h"
#include "board/Random.h"
#include "ui/Form1.h"

namespace karu {

// The whole game without a window and with instant pauses, for tools, benchmarks and whole-game
// runs: nothing ever arrives during a pause, so a chain of moves runs to its end at once.
struct HeadlessWindow {
  explicit HeadlessWindow(RandomSource& random) : form(board, random, clock, pump) {}
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;

  Module1& Module() { return form.Module(); }

  InstantClock clock;
  NullPump pump;
  LiveBoard board;
  Form1 form;
};

}  // namespace karu
