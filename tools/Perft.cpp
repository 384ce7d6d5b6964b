// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Perft.h"

#include "board/MoveClasses.h"
#include "ui/HeadlessWindow.h"

namespace karu::lab {

// The window of one ply, in the two-player mode, so that no computer move follows a click, and
// with a game running, so that the square click acts. No item square is hidden: intItem stays
// zero, which names no square, so no effect ever fires.
class Perft::Ply {
 public:
  Ply() {
    game_.form.Load();
    game_.form.UserSelectOptAite(1);
    game_.form.SetFraSetteiEnabled(false);
  }

  Module1& Module() { return game_.Module(); }
  LiveBoard& Board() { return game_.board; }
  Form1& Window() { return game_.form; }

  void CopyFrom(Ply& parent) {
    game_.board = parent.game_.board;
    static_cast<GameState&>(Module()) = parent.Module();
  }

 private:
  SeededRandom random_{0};
  HeadlessWindow game_{random_};
};

Perft::Perft(int maxDepth) {
  AddPlies(maxDepth);
  HandTo(Position::Opening(), kBlack);
}

Perft::Perft(int maxDepth, const Position& root, Side side) {
  AddPlies(maxDepth);
  HandTo(root, side);
}

void Perft::AddPlies(int maxDepth) {
  for (int ply = 0; ply <= maxDepth; ++ply) plies_.push_back(std::make_unique<Ply>());
}

void Perft::HandTo(const Position& root, Side side) {
  Module1& m = plies_[0]->Module();
  SetUpTurn(m.rules, root, side);
  rootPass_ = m.intPass == 1;
}

Perft::~Perft() = default;

std::uint64_t Perft::Count(int depth) { return Count(0, depth, rootPass_); }

std::uint64_t Perft::Count(int ply, int depth, bool passPending) {
  if (depth == 0) return 1;
  Module1& m = plies_[ply]->Module();
  if (m.rules.GameOver()) return 0;
  // The pass changes nothing on the board, so the same node goes on to the next depth.
  if (passPending) return Count(ply, depth - 1, false);

  std::uint64_t total = 0;
  Ply& child = *plies_[ply + 1];
  for (int moveClass = 1; moveClass <= 8; ++moveClass) {
    const std::string& list = m.strCand[moveClass];
    for (std::size_t i = 0; i < CandidateCount(list); ++i) {
      const std::int16_t square = CandidateSquare(list, i);
      child.CopyFrom(*plies_[ply]);
      child.Window().LblMasuClick(square);
      if (!child.Board().HasStone(square)) {
        refused_ = square;
        return total;
      }
      total += Count(ply + 1, depth - 1, child.Module().intPass == 1);
      if (refused_ != 0) return total;
    }
  }
  return total;
}

}  // namespace karu::lab
