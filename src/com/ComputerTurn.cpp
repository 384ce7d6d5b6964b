// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <cstddef>

#include "com/Computer.h"
#include "com/Levels.h"

namespace karu {

namespace {
// Black's four legal first moves, by the rounded draw over 0..3.
constexpr std::int16_t kOpeningSquares[4] = {35, 46, 53, 64};
}  // namespace

void Computer::ComputerTurn() {
  if (rules_.GameOver()) return;
  if (!controls_.OptAite(0)) return;
  const bool computersTurn = (state_.intTurn == Code(kBlack) && controls_.OptCPU(0)) ||
                             (state_.intTurn == Code(kWhite) && controls_.OptCPU(1));
  if (!computersTurn) return;

  // A retry during the pause ends the pending move; the reset board gets no computer stone.
  if (!pauses_.PauseMove(50, 650)) return;

  if (!RunLevel(controls_.CboCPUIndex())) return;
  controls_.LblMasuClick(state_.intPos);
}

bool Computer::RunLevel(int listIndex) {
  if (!IsLevelIndex(listIndex)) return false;
  const LevelEntry& level = kLevels[static_cast<std::size_t>(listIndex)];
  (this->*level.choose)();
  if (state_.blnNoMove && level.fallBack != nullptr) (this->*level.fallBack)();
  return true;
}

void Computer::ComputerOpening() {
  if (!pauses_.PauseMove(50, 650)) return;
  random_.Randomize();
  const double r = random_.Rnd();
  const int k = static_cast<int>(std::nearbyint(r * 3));
  controls_.LblMasuClick(kOpeningSquares[k >= 0 && k <= 3 ? k : 0]);
}

}  // namespace karu
