#include <gtest/gtest.h>

#include "LabRun.h"
#include "Perft.h"
#include "support/Positions.h"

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

TEST(LabPerft, APassIsAMoveOfItsOwn) {
  // Black's 35, 36 or 46 takes white's last centre stone and leaves white only 12, which has no
  // move: white passes, and black's one reply, 13, takes the last white stone.
  const Rows rows = {"XO......", "........", "........", "...XO...",
                     "...XX...", "........", "........", "........"};
  Perft perft(4, karu::test::ToPosition(rows), kBlack);
  EXPECT_EQ(perft.Count(1), 4u);  // 13, 35, 36, 46
  // After 13 white has 43, 63 and 65; after each of the others, the pass.
  EXPECT_EQ(perft.Count(2), 3u + 3u);
  EXPECT_EQ(perft.Refused(), 0);
}

TEST(LabPerft, AGameEndedByTwoPassesHasNoFurtherMoves) {
  // Each of black's three moves takes white's only stone; then neither side can move.
  const Rows rows = {"........", "........", "........", "...XO...",
                     "...XX...", "........", "........", "........"};
  Perft perft(3, karu::test::ToPosition(rows), kBlack);
  EXPECT_EQ(perft.Count(1), 3u);
  EXPECT_EQ(perft.Count(2), 0u);
  EXPECT_EQ(perft.Count(3), 0u);
}

TEST(LabPerft, ASideWithoutAMoveAtTheRootPassesFirst) {
  // White's only stone, 12, has nothing to close a line with: white passes, black takes it with
  // 13, and the game is over.
  const Rows rows = {"XO......", "........", "........", "...XX...",
                     "...XX...", "........", "........", "........"};
  Perft perft(3, karu::test::ToPosition(rows), kWhite);
  EXPECT_EQ(perft.Count(1), 1u);
  EXPECT_EQ(perft.Count(2), 1u);
  EXPECT_EQ(perft.Count(3), 0u);
}

}  // namespace
}  // namespace karu::lab::test
