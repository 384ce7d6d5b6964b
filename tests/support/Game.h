// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "board/LiveBoard.h"
#include "board/Random.h"
#include "support/Fakes.h"
#include "ui/Form1.h"

namespace karu::test {

// The whole game headless after Load: board, window data and handlers, with fake time. Without
// scripted draws it takes them from a seeded source; with them, every draw must be scripted.
struct Game {
  explicit Game(std::vector<double> draws = {});
  // Selects "1Ｐｖｓ2Ｐ" and presses the start button, as a person would.
  void StartTwoPlayer();
  // Selects "なし" for all three item squares, so that no effect fires.
  void SelectNoItems();

  SeededRandom seeded{20261220};
  TestRandom scripted;
  RandomSource& random;
  FakeClock clock;
  FakePump pump;
  LiveBoard board;
  Form1 form;
  Module1& m;
};

}  // namespace karu::test
