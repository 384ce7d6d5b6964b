// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Random.h"
#include "ui/HeadlessWindow.h"

namespace karu::bench {

// One midgame position set up as the turn change leaves it: the stones, both counts equal to the
// stones, the side to move, no pass, and that side's candidate lists.
struct PreparedPosition {
  PreparedPosition(RandomSource& random, const std::string& squares, Side side);

  HeadlessWindow window;
  Module1& m;
};

// The positions of the midgame fixture, one "64 squares, space, side" a line. The file is the
// one in the source tree unless KARU_MIDGAME names another.
std::vector<std::unique_ptr<PreparedPosition>> LoadMidgamePositions(RandomSource& random);

}  // namespace karu::bench
