// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/Clock.h"
#include "board/Controls.h"
#include "board/LiveBoard.h"
#include "board/Module1.h"
#include "board/Random.h"

namespace karu::test {
namespace {

// One node of the game tree: a private board and state, played only through the game's own
// procedures. A pass is a move of its own; a game ended by a double pass has no moves.
struct Node {
  LiveBoard board;
  GameState state;
  bool passPending = false;
};

class Perft {
 public:
  std::uint64_t Count(const Node& node, int depth) {
    if (depth == 0) return 1;
    if (node.state.intPass >= 2) return 0;
    if (node.passPending) {
      Node passed = node;
      passed.passPending = false;
      return Count(passed, depth - 1);
    }
    std::uint64_t total = 0;
    for (int moveClass = 1; moveClass <= 8; ++moveClass) {
      const std::string& list = node.state.strCand[moveClass];
      for (std::size_t i = 0; i < list.size(); i += 2) {
        const auto square = static_cast<std::int16_t>((list[i] - '0') * 10 + (list[i + 1] - '0'));
        total += Count(Play(node, square), depth - 1);
      }
    }
    return total;
  }

  // The opening position with black to move, as the first turn change of a game leaves it.
  Node Opening() {
    Node node;
    Module1 m = Bind(node);
    m.ResetBoard();
    m.intTurn = kWhite;
    m.intPass = 0;
    m.ChangeTurn();
    node.state = m;
    return node;
  }

 private:
  Module1 Bind(Node& node) {
    Module1 m(node.board, random_, clock_, pump_, controls_);
    static_cast<GameState&>(m) = node.state;
    return m;
  }

  Node Play(const Node& parent, std::int16_t square) {
    Node child{parent.board, parent.state, false};
    Module1 m = Bind(child);
    m.intHits = 0;
    m.intPos = square;
    m.blnCheckOnly = false;
    m.ScanDirections();
    EXPECT_GT(m.intHits, 0) << "a listed square must be legal";
    m.intPass = 0;
    m.ChangeTurn();
    child.state = m;
    child.passPending = m.intPass == 1;
    return child;
  }

  class NoWindow : public Controls {
   public:
    bool FraSetteiEnabled() const override { return false; }
    void SetFraSetteiEnabled(bool) override {}
    void SetCmdStartEnabled(bool) override {}
    void SetNames(std::string_view, std::string_view) override {}
    bool OptAite(int) const override { return false; }
    bool OptCPU(int) const override { return false; }
    int CboCPUIndex() const override { return 0; }
    int CboItemIndex(int) const override { return 0; }
    void LblMasuClick(std::int16_t) override {}
  };

  SeededRandom random_{1};
  InstantClock clock_;
  NullPump pump_;
  NoWindow controls_;
};

TEST(Perft, OpeningCountsMatchTheKnownFigures) {
  Perft perft;
  const Node opening = perft.Opening();
  const std::vector<std::uint64_t> expected = {4, 12, 56, 244, 1396, 8200, 55092, 390216};
  for (int depth = 1; depth <= static_cast<int>(expected.size()); ++depth) {
    EXPECT_EQ(perft.Count(opening, depth), expected[depth - 1]) << "depth " << depth;
  }
}

}  // namespace
}  // namespace karu::test
