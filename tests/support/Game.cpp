// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Game.h"

namespace karu::test {

// Sets up a loaded game without a window, drawing from the seeded source when no draws are given;
// the helpers make choices through the form's own input methods.
Game::Game(std::vector<double> draws)
    : scripted(draws),
      random(draws.empty() ? static_cast<RandomSource&>(seeded) : scripted),
      form(board, random, clock, pump),
      m(form.Module()) {
  form.Load();
}

void Game::SelectNoItems() {
  for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, 0);
}

void Game::StartTwoPlayer() {
  form.UserSelectOptAite(1);
  form.UserClickStart();
}

}  // namespace karu::test
