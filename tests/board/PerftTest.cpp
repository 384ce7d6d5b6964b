// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/GameState.h"
#include "board/LiveBoard.h"
#include "board/Rules.h"

namespace karu::test {
namespace {

// One node of the game tree: a private board and state, played only through the game's own
// procedures. A pass is a move of its own; a game ended by a double pass has no moves.
struct Node {
  LiveBoard board;
  GameState state;
  bool passPending = false;
};

// The game tree counted through the rules alone, the ground floor.
class Perft {
 public:
  static std::uint64_t Count(const Node& node, int depth) {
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
  static Node Opening() {
    Node node;
    Rules rules(node.state, node.board);
    rules.ResetBoard();
    node.state.intTurn = Code(kWhite);
    node.state.intPass = 0;
    rules.ChangeTurn();
    return node;
  }

 private:
  static Node Play(const Node& parent, std::int16_t square) {
    Node child{parent.board, parent.state, false};
    Rules rules(child.state, child.board);
    GameState& state = child.state;
    state.intHits = 0;
    state.intPos = square;
    state.blnCheckOnly = false;
    rules.ScanDirections();
    EXPECT_GT(state.intHits, 0) << "a listed square must be legal";
    state.intPass = 0;
    rules.ChangeTurn();
    child.passPending = state.intPass == 1;
    return child;
  }
};

TEST(Perft, OpeningCountsMatchTheKnownFigures) {
  const Node opening = Perft::Opening();
  const std::vector<std::uint64_t> expected = {4, 12, 56, 244, 1396, 8200, 55092, 390216};
  for (int depth = 1; depth <= static_cast<int>(expected.size()); ++depth) {
    EXPECT_EQ(Perft::Count(opening, depth), expected[depth - 1]) << "depth " << depth;
  }
}

}  // namespace
}  // namespace karu::test
