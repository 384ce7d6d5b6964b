// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/Position.h"
#include "board/Side.h"

namespace karu::lab {

// Counts move sequences from a root position, every move played through the square click on a
// private copy of the board and the game state. A move that leaves the opponent nothing to play
// is followed by the opponent's pass, a move of its own; a game ended by two passes has none.
class Perft {
 public:
  // The opening position with black to move.
  explicit Perft(int maxDepth);
  // The given position as the turn change hands it to `side`, passing for that side when it has
  // no legal square.
  Perft(int maxDepth, const Position& root, Side side);
  ~Perft();

  // Sequences of length depth (at most maxDepth) from the root.
  std::uint64_t Count(int depth);

  // A square of the candidate lists that the square click refused, or 0: the rules would then
  // contradict each other.
  std::int16_t Refused() const { return refused_; }

 private:
  class Ply;
  void AddPlies(int maxDepth);
  void HandTo(const Position& root, Side side);
  std::uint64_t Count(int ply, int depth, bool passPending);

  std::vector<std::unique_ptr<Ply>> plies_;
  bool rootPass_ = false;
  std::int16_t refused_ = 0;
};

}  // namespace karu::lab
