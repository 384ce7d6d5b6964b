// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MidgamePositions.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "board/Position.h"

namespace karu::bench {

// Turns the midgame text fixture into ready positions for the benchmarks. Each one owns its own
// window, built before m because m is taken from it, and throws if setting up the turn passed the
// move on or counted a pass.
PreparedPosition::PreparedPosition(RandomSource& random, const std::string& squares, Side side)
    : window(random), m(window.Module()) {
  window.form.Load();
  SetUpTurn(m.rules, Position::FromText(squares), side);
  if (m.intTurn != Code(side) || m.intPass != 0) {
    throw std::runtime_error("midgame position without a move for the side to move: " + squares);
  }
}

std::vector<std::unique_ptr<PreparedPosition>> LoadMidgamePositions(RandomSource& random) {
  const char* path = std::getenv("KARU_MIDGAME");
  std::ifstream in(path != nullptr ? path : KARU_MIDGAME_FILE);
  if (!in) throw std::runtime_error("cannot read the midgame positions");
  std::vector<std::unique_ptr<PreparedPosition>> positions;
  std::string squares;
  int side = 0;
  while (in >> squares >> side) {
    // Black or white must be to move, since AsSide receives the number next.
    if (squares.size() != 64 || (side != Code(kBlack) && side != Code(kWhite))) {
      throw std::runtime_error("bad midgame position line: " + squares);
    }
    positions.push_back(std::make_unique<PreparedPosition>(random, squares, AsSide(side)));
  }
  // An empty file ends the loop at once; callers take an index modulo positions.size(), which must
  // not be zero.
  if (positions.empty()) throw std::runtime_error("no midgame positions");
  return positions;
}

}  // namespace karu::bench
