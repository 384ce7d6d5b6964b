// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "LabRun.h"
#include "Perft.h"
#include "support/BoardRows.h"

namespace karu::lab::test {
namespace {

using karu::test::Rows;

TEST(LabPerft, CountsEveryDepthFromTheOpening) {
  const LabResult result = RunLab({"perft", "6"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "depth 1: 4\n"
            "depth 2: 12\n"
            "depth 3: 56\n"
            "depth 4: 244\n"
            "depth 5: 1396\n"
            "depth 6: 8200\n");
}

struct PassCase {
  const char* name;
  Rows rows;
  Side side;
  // Sequences of length 1, 2, ...
  std::vector<std::uint64_t> counts;
};

// A pass is a move of its own, at the root too, and a game ended by two passes has no moves.
TEST(LabPerft, PassesAndEndsCountAsTheRulesHaveThem) {
  const PassCase cases[] = {
      // Black's 35, 36 or 46 takes white's last centre stone and leaves white only 12, which has
      // no move: white passes, and black's one reply, 13, takes the last white stone. After 13
      // white has 43, 63 and 65; after each of the others, the pass.
      {"APassIsAMoveOfItsOwn",
       {"XO......", "........", "........", "...XO...", "...XX...", "........", "........",
        "........"},
       kBlack,
       {4, 3 + 3}},
      // Each of black's three moves takes white's only stone; then neither side can move.
      {"AGameEndedByTwoPassesHasNoFurtherMoves",
       {"........", "........", "........", "...XO...", "...XX...", "........", "........",
        "........"},
       kBlack,
       {3, 0, 0}},
      // White's only stone, 12, has nothing to close a line with: white passes, black takes it
      // with 13, and the game is over.
      {"ASideWithoutAMoveAtTheRootPassesFirst",
       {"XO......", "........", "........", "...XX...", "...XX...", "........", "........",
        "........"},
       kWhite,
       {1, 1, 0}},
  };
  for (const PassCase& c : cases) {
    const int depths = static_cast<int>(c.counts.size());
    Perft perft(depths, karu::test::ToPosition(c.rows), c.side);
    for (int depth = 1; depth <= depths; ++depth) {
      EXPECT_EQ(perft.Count(depth), c.counts[depth - 1]) << c.name << ", depth " << depth;
    }
    EXPECT_EQ(perft.Refused(), 0) << c.name;
  }
}

}  // namespace
}  // namespace karu::lab::test
